#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "games/framework/server/Publisher.hpp"
#include "games/roulette/constants/Constants.hpp"
#include "games/roulette/logic/BetLayout.hpp"
#include "games/roulette/wheel/PathManager.hpp"
#include "games/roulette/wheel/WheelPockets.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/lang/Connection.hpp"
#include "platform/tween/Timeline.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::roulette::wheel {

// Shows the wheel while a spin is under way. On the round logic's START_SPIN it fades the overlay in,
// turns the wheel and runs the ball round its waiting circle, loop after 3 s loop, until the answer
// is in and two loops have run; then it plays a recorded run into the pocket of the answer's number,
// lets wheel and ball settle half a turn together, lights the winning spots on the miniature felt,
// calls the number and, 1.5 s later, its colour, and fades out 3 s after the settle.
//
// It reports READY (view built), TRANSITION_IN_COMPLETE (faded in), SPIN_COMPLETE (settled) and
// TRANSITION_OUT_COMPLETE (faded out and off the stage). The number comes from the server; the run
// only arrives at it.
//
// The view needs the stage layers and the <felthitarea> section, in either order; the art is the
// module's own: "innerWheel_bmp", "dauber_bmp", "felthighlight_sp" with its 49 highlight children,
// and the art manager's wheel background.
class WheelController : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_WHEEL_CONTROLLER";
    static constexpr std::string_view SERVICE_READY = "READY";
    static constexpr std::string_view SERVICE_TRANSITION_IN_COMPLETE = "TRANSITION_IN_COMPLETE";
    static constexpr std::string_view SERVICE_SPIN_COMPLETE = "SPIN_COMPLETE";
    static constexpr std::string_view SERVICE_TRANSITION_OUT_COMPLETE = "TRANSITION_OUT_COMPLETE";

    static constexpr double BALL_START_ANGLE = -134.5;
    static constexpr double BALL_START_RADIUS = WheelPockets::WAIT_RADIUS;
    static constexpr double WHEEL_DPS = WheelPockets::WHEEL_DPS;
    static constexpr double WHEEL_SETTLE_ROTATION = 180;
    static constexpr std::array<std::string_view, 3> BALL_SOUND_IDS = {"snd_bounce1", "snd_bounce2",
                                                                       "snd_bounce3"};

    static constexpr std::string_view WHEEL_LAYER = "WheelLayer";
    static constexpr std::string_view INNER_WHEEL_SYMBOL = "innerWheel_bmp";
    static constexpr std::string_view DAUBER_SYMBOL = "dauber_bmp";
    static constexpr std::string_view HIGHLIGHT_SYMBOL = "felthighlight_sp";
    static constexpr std::string_view SOUND_GROUP = "Roulette";
    static constexpr std::string_view ROLL_SOUND = "snd_roll";
    // The groups whose spots light up: even money, dozens and columns, single numbers.
    static constexpr int HIGHLIGHT_GROUPS = 3;

    WheelController();
    ~WheelController() override;

    void defineServices() override;
    void dispose() override;

    // Fades every win highlight out over 0.75 s and hides it.
    void hideWinHighlights();

    // What the tests and the player look at.
    const std::shared_ptr<platform::display::Sprite>& groupContainer() const noexcept {
        return groupContainer_;
    }
    const std::shared_ptr<platform::display::Sprite>& ball() const noexcept { return ball_; }
    const std::shared_ptr<platform::display::Sprite>& wheelContainer() const noexcept {
        return wheelContainer_;
    }
    const std::shared_ptr<platform::display::Sprite>& displayFelt() const noexcept { return displayFelt_; }
    const std::shared_ptr<platform::display::Bitmap>& dauber() const noexcept { return dauber_; }
    const std::vector<std::shared_ptr<platform::display::DisplayObject>>& highlights(int group) const {
        return allHighlights_.at(static_cast<std::size_t>(group));
    }
    // The marker point of a spot, felt design units.
    const platform::display::Point& marker(int group, int spot) const {
        return feltGrid_.at(static_cast<std::size_t>(group)).at(static_cast<std::size_t>(spot));
    }
    const Path* currentPath() const noexcept { return currentPath_; }
    bool pathComplete() const noexcept { return pathComplete_; }

private:
    using TransportLayer = framework::server::TransportLayer;

    void onFeltHitArea(TransportLayer& record);
    void onLayers(TransportLayer& record);
    void onStartSpin(TransportLayer& record);
    void onSpinPacket(TransportLayer& record);

    void trySetup();
    void buildView();
    void readMarkers();
    void findHighlights();
    void drawBall();
    void restBall();
    void drawMarkers(const logic::Stakes& stakes);

    void onFadeInComplete();
    void onLoopEnd();
    void startPath();
    void playFrame();
    void onWheelTweenEnd();
    void endPath();
    void lightWinningSpots(std::int32_t number);
    void showDauber(std::int32_t number);
    void settle();
    void scheduleBounce(std::size_t index);
    void onSettled();
    void onFadeOutComplete();

    // The stage layer and the overlay's tree.
    std::shared_ptr<platform::display::DisplayObjectContainer> wheelLayer_;
    std::shared_ptr<platform::display::Sprite> groupContainer_;
    std::shared_ptr<platform::display::Sprite> wheelContainer_;
    std::shared_ptr<platform::display::Bitmap> innerWheel_;
    std::shared_ptr<platform::display::Bitmap> wheelBackGround_;
    std::shared_ptr<platform::display::Sprite> offsetContainer_;
    std::shared_ptr<platform::display::DisplayObjectContainer> overlayLayer_;
    std::shared_ptr<platform::display::Sprite> ballContainer_;
    std::shared_ptr<platform::display::Sprite> ball_;
    std::shared_ptr<platform::display::Sprite> displayFelt_;
    std::shared_ptr<platform::display::Bitmap> dauber_;

    std::array<std::vector<platform::display::Point>, constants::Constants::GROUP_COUNT> feltGrid_;
    std::array<std::vector<std::shared_ptr<platform::display::DisplayObject>>, HIGHLIGHT_GROUPS>
        allHighlights_;
    std::unique_ptr<PathManager> pathManager_;
    const Path* currentPath_ = nullptr;
    platform::xml::Node feltHitArea_;

    bool packetRecieved_ = false;
    std::int32_t prePacketLoops_ = 0;
    std::int32_t elapsedTime_ = 0;
    std::int32_t pathTime_ = 0;
    std::int32_t dataLength_ = 0;
    std::int32_t pos_ = 0;
    bool pathComplete_ = false;
    bool pathEnded_ = false;

    bool hasConfig_ = false;
    bool hasView_ = false;
    bool setup_ = false;

    std::shared_ptr<platform::tween::Timeline> wheelLoop_;
    std::shared_ptr<platform::tween::Timeline> ballLoop_;
    std::shared_ptr<platform::tween::Timeline> settle_;
    std::shared_ptr<platform::tween::Tween> wheelTween_;
    // The roll sound's ramp-down listener, ended when it has run.
    platform::lang::Connection rampDone_;
    // The bounce and colour calls, the fades and the highlight tweens of one spin.
    platform::lang::ConnectionList spinCalls_;
    platform::lang::ConnectionList highlightTweens_;
};

}  // namespace brx::corvid::games::roulette::wheel
