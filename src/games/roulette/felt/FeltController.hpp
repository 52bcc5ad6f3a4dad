#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "games/framework/server/Publisher.hpp"
#include "games/roulette/felt/FeltHitArea.hpp"
#include "games/roulette/felt/FeltRectButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/events/Event.hpp"
#include "platform/lang/Connection.hpp"
#include "platform/time/Timer.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::roulette::multitouch {
class GestureSprite;
}

namespace brx::corvid::games::roulette::felt {

// Touches on the felt as bets: a tap (shorter than 300 ms, the felt moved less than 20 px) on a spot
// asks to place the selected chip there, a press held 750 ms clears the spot the press chose, and a
// downward swipe leaves the game. The felt layer takes no input, so touches reach the event layer
// beneath it; the spots are the rects of <felthitarea> in felt design units. At a felt scale of 0.6
// or less only the even-money, dozen and column, and single-number spots answer. The felt layer's
// zoom events are relayed as broker services, and pointer and swipe input is switched off while the
// felt zooms, pages are dragged or a win is shown.
class FeltController : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_FELT_CONTROLLER";
    static constexpr std::string_view SERVICE_READY = "READY";
    static constexpr std::string_view SERVICE_PLACE_BET = "PLACE_BET";
    static constexpr std::string_view SERVICE_CLEAR_BET = "CLEAR_BET";
    static constexpr std::string_view SERVICE_ZOOM_IN_START = "SERVICE_ZOOM_IN_START";
    static constexpr std::string_view SERVICE_ZOOM_IN_COMPLETE = "SERVICE_ZOOM_IN_COMPLETE";
    static constexpr std::string_view SERVICE_ZOOM_OUT_START = "SERVICE_ZOOM_OUT_START";
    static constexpr std::string_view SERVICE_ZOOM_OUT_COMPLETE = "SERVICE_ZOOM_OUT_COMPLETE";
    static constexpr std::string_view FELT_LAYER = "FeltLayer";
    static constexpr std::string_view EVENT_LAYER = "EventLayer";
    static constexpr std::int32_t DEFAULT_CLICK_TIME = 300;
    static constexpr std::int32_t DEFAULT_DOWN_TIME = 750;
    static constexpr double MOVEMENT_BOUND = 20;
    static constexpr double SMALL_SCALE = 0.6;
    static constexpr std::uint32_t SURFACE_COLOUR = 0x355460;

    FeltController();
    ~FeltController() override;

    void defineServices() override;
    void dispose() override;

    // The spots by group and spot index; empty until the rects are built.
    const FeltHitArea::Grid& feltGrid() const noexcept { return feltGrid_; }

private:
    void onHitAreaConfig(framework::server::TransportLayer& record);
    void onLayers(framework::server::TransportLayer& record);
    void onChangeState(framework::server::TransportLayer& record);
    void onTouchUpdate(framework::server::TransportLayer& record);
    void onChangePage(framework::server::TransportLayer& record);
    void trySetup();

    void onPress(platform::events::Event& event);
    void onRelease(platform::events::Event& event);
    void onLongPress();
    void onSwipe(platform::events::Event& event);
    void onZoomInStart(platform::events::Event& event);
    void onZoomInComplete(platform::events::Event& event);
    void onZoomOutStart(platform::events::Event& event);
    void onZoomOutComplete(platform::events::Event& event);

    void addTouch();
    void removeTouch() noexcept;
    void addSwipe();
    void removeSwipe() noexcept;
    void takeScale();
    // The point in felt design units under a stage position.
    platform::display::Point hitPoint(double stageX, double stageY) const;
    platform::display::Point contentPosition() const;
    bool contentStill() const;
    // The first rect holding the point, scanning the groups in order and each group's spots from 0.
    const FeltRectButton* firstHit(const platform::display::Point& point) const;
    // The rect of the highest group holding the point, the lowest spot within that group.
    const FeltRectButton* lastGroupHit(const platform::display::Point& point) const;
    void publishSpot(std::string_view service, const FeltRectButton& spot);

    FeltHitArea::Grid feltGrid_;
    std::pair<std::int32_t, std::int32_t> hit_{0, 0};
    platform::display::Point hitPos_;
    double stageScale_ = 1;
    std::int32_t downTime_ = 0;
    double startX_ = 0;
    double startY_ = 0;
    std::unique_ptr<platform::time::Timer> longPress_;
    platform::xml::Node buttonConfig_;
    bool hasConfig_ = false;
    bool hasView_ = false;
    bool setup_ = false;
    std::shared_ptr<multitouch::GestureSprite> feltLayer_;
    std::shared_ptr<platform::display::Sprite> eventLayer_;
    platform::lang::ConnectionList zoomConnections_;
    platform::lang::ConnectionList touchConnections_;
    platform::lang::ConnectionList swipeConnections_;
};

}  // namespace brx::corvid::games::roulette::felt
