#pragma once

#include <memory>
#include <string_view>

#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/events/Event.hpp"
#include "platform/lang/Connection.hpp"

namespace brx::corvid::games::roulette::multitouch {

// The felt layer: it shows the betting felt (1600 x 960 pixels, put into its content) fitted to the
// screen, zooms to full size on a spreading pinch over the event layer and back on a closing one, and
// pans the zoomed felt under one finger within the viewport. Only the content moves and scales; the
// layer takes no pointer input, so touches fall through to the event layer beneath it. It announces
// each zoom's start and end with a GestureSpriteEvent on itself.
//
// States: zoomed out (the zoom-in handler attached), zooming in, zoomed in (zoom-out, press and
// release attached, the frame handler while a pan lasts), zooming out; or fixed, with nothing
// attached, when the fitted felt already shows above full size. Each zoom tween detaches what could
// start the other until it ends, so the two never overlap.
class GestureSprite : public platform::display::Sprite {
public:
    static constexpr std::string_view CLASS_NAME = "brx.corvid.games.roulette.multitouch.GestureSprite";
    static constexpr std::string_view EVENT_LAYER = "EventLayer";
    static constexpr double FELT_WIDTH = 1600;
    static constexpr double FELT_HEIGHT = 960;
    // The margin by which the felt may be pulled away from the screen's edges.
    static constexpr double MAX_DRAG = 30;
    static constexpr double ZOOM_SECONDS = 0.7;

    // Puts the runtime's touch input into gesture mode and listens on the layer "EventLayer", which
    // must exist already (a std::runtime_error naming it otherwise). Made only through create(), which
    // puts the content in once the layer is owned.
    GestureSprite();
    static std::shared_ptr<GestureSprite> create();
    ~GestureSprite() override;

    // Sets the viewport and fits the felt: the scales follow from the stage's size.
    void setViewport(const platform::display::Rectangle& viewport);
    const platform::display::Rectangle& viewport() const noexcept { return viewport_; }
    double viewPortScale() const;
    double minimumScale() const noexcept { return minScale_; }
    double maximumScale() const noexcept { return maxScale_; }
    const std::shared_ptr<platform::display::Sprite>& content() const noexcept { return content_; }

    // Centres the fitted felt horizontally at the top.
    void centerContent();
    // Back to the fitted felt at once, without events; a pan in progress ends.
    void zoomOut();
    // Detaches every handler and removes the content.
    void dispose();

private:
    void attachZoomIn();
    void attachZoomOut();
    void attachPan();
    void detachAll();
    void onZoomIn(platform::events::Event& event);
    void onZoomOut(platform::events::Event& event);
    void onPress(platform::events::Event& event);
    void onRelease(platform::events::Event& event);
    void onFrame(platform::events::Event& event);
    void announce(std::string_view type);
    platform::display::Point pointer() const;

    std::shared_ptr<platform::display::Sprite> content_;
    std::weak_ptr<platform::display::DisplayObjectContainer> eventLayer_;
    platform::display::Rectangle viewport_{};
    double minScale_ = 0.5;
    double maxScale_ = 1;
    bool dragging_ = false;
    platform::display::Point last_{};
    // What is attached now, by the state it belongs to: the zoom handler, the pan's press and release,
    // the pan's frame handler, the running zoom tween.
    platform::lang::ConnectionList zoom_;
    platform::lang::ConnectionList pan_;
    platform::lang::ConnectionList frame_;
    platform::lang::ConnectionList tween_;
};

}  // namespace brx::corvid::games::roulette::multitouch
