#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "games/framework/server/Publisher.hpp"
#include "games/roulette/animation/ChipBetAnimation.hpp"
#include "games/roulette/animation/ChipClearAnimation.hpp"
#include "games/roulette/chips/ChipToolTip.hpp"
#include "games/roulette/rendering/ChipPileRenderCache.hpp"
#include "games/roulette/rendering/FeltCanvas.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/events/Event.hpp"
#include "platform/lang/Connection.hpp"
#include "platform/time/Timer.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::roulette::multitouch {
class GestureSprite;
}

namespace brx::corvid::games::roulette::chips {

// Everything drawn on the felt layer, as the round logic asks: the felt canvas with its 157 piles,
// bet chips dropping onto their piles, cleared chips bursting away, the bubble over a pile with the
// spot's new total or the refusal, and the win marker over the winning number. A landed chip's
// picture stays over its pile until the canvas has drawn the pile, and goes back to its pool then.
// Disposal gives back to the pools everything it has out, chips in flight included, so a teardown
// mid-flight leaves the pools empty of use.
class ChipController : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_CHIP_CONTROLLER";
    static constexpr std::string_view SERVICE_READY = "READY";
    static constexpr std::string_view SERVICE_WIN_ANIMATION_COMPLETE = "WIN_ANIMATION_COMPLETE";
    static constexpr std::string_view CHIP_SOUND_IDS[] = {"snd_chip1", "snd_chip2"};
    static constexpr std::string_view FELT_LAYER = "FeltLayer";
    static constexpr double BET_SCALE = 2.5;
    static constexpr double BET_FLIGHT = 0.2;
    static constexpr double CLEAR_BURST = 0.35;
    static constexpr double TOOLTIP_RISE = 50;
    static constexpr double TOOLTIP_PERIOD_MS = 5000;
    static constexpr double TOOLTIP_FADE = 1;
    static constexpr double CLEAR_DELAY_MS = 1000;
    static constexpr double DAUBER_SCALE = 0.6;
    static constexpr double DAUBER_FADE = 1.5;
    static constexpr double FELT_WIDTH = 1600;

    ChipController();
    ~ChipController() override;

    void defineServices() override;
    void dispose() override;

    // For the tests and the demo: what stands on the felt layer.
    const std::shared_ptr<rendering::FeltCanvas>& feltCanvas() const noexcept { return feltCanvas_; }
    const std::shared_ptr<ChipToolTip>& toolTip() const noexcept { return toolTip_; }
    const std::shared_ptr<platform::display::Sprite>& animationLayer() const noexcept {
        return animationLayer_;
    }
    const std::shared_ptr<platform::display::Sprite>& chipPileLayer() const noexcept {
        return chipPileLayer_;
    }
    const std::shared_ptr<platform::display::Bitmap>& dauber() const noexcept { return dauber_; }

private:
    void onLayers(framework::server::TransportLayer& record);
    void onConfig(framework::server::TransportLayer& record);
    void onStateChange(framework::server::TransportLayer& record);
    void onAnimateBetChip(framework::server::TransportLayer& record);
    void onShowToastMessage(framework::server::TransportLayer& record);
    void onClearFelt(framework::server::TransportLayer& record);
    void onClearChipPile(framework::server::TransportLayer& record);
    void onDrawChipCollection(framework::server::TransportLayer& record);
    void onStartWinAnimation(framework::server::TransportLayer& record);

    void setup();
    void initView();
    void init();
    void chipAnimationComplete(platform::events::Event& event);
    void clearAnimationComplete(platform::events::Event& event);
    void canvasRenderComplete(platform::events::Event& event);
    void update(platform::events::Event& event);
    void onZoomInStart(platform::events::Event& event);
    void onZoomOutComplete(platform::events::Event& event);
    void dauberAnimationComplete();
    void removeChips();
    void fadeToolTip();
    void removeToolTip();
    void showToolTip(const rendering::IChipPile& pile);
    void adjustTooltipBounds();
    void stopToolTip() noexcept;
    void drainLandedChips();
    void playChipSound();
    void attachFrameHandler();
    void detachFrameHandler() noexcept;
    rendering::IChipPile& pileAt(std::int32_t group, std::int32_t spot) const;
    // What the controller has out of the pools and in flight, given back at disposal.
    void returnEverything() noexcept;

    std::shared_ptr<multitouch::GestureSprite> chipLayer_;
    std::shared_ptr<platform::display::Sprite> chipPileLayer_;
    std::shared_ptr<platform::display::Sprite> animationLayer_;
    std::shared_ptr<platform::display::Bitmap> dauber_;
    std::shared_ptr<rendering::ChipPileRenderCache> chipCache_;
    std::shared_ptr<rendering::FeltCanvas> feltCanvas_;
    std::vector<std::shared_ptr<platform::display::Bitmap>> gcStack_;
    std::shared_ptr<ChipToolTip> toolTip_;
    std::unique_ptr<platform::time::Timer> toolTimer_;
    std::unique_ptr<platform::time::Timer> clearTimer_;
    platform::xml::Node config_;
    bool hasConfig_ = false;
    bool hasView_ = false;
    bool setup_ = false;
    // Bet animations in flight, with their chips, and clear animations running.
    std::vector<std::shared_ptr<animation::ChipBetAnimation>> flying_;
    std::vector<std::shared_ptr<animation::ChipClearAnimation>> bursting_;
    platform::lang::ConnectionList viewConnections_;
    platform::lang::ConnectionList frameConnections_;
    platform::lang::ConnectionList animationConnections_;
    platform::lang::ConnectionList tweenConnections_;
    std::uint32_t soundDraw_ = 0;
};

}  // namespace brx::corvid::games::roulette::chips
