/*
 * Fits the felt to the stage and moves it between the fitted and the zoomed scale by pinch, with
 * panning in between. Events from the event layer enter through handlers kept in connection lists;
 * which lists are filled is what defines the current state. A zoom handler empties the lists,
 * starts a tween on content_, and the tween's completion attaches the handlers of the next state.
 * Panning is polled: press and release only set a flag, and a frame handler does the moving.
 * setViewport() has to come before centerContent() and before any pan, as both use what it stores.
 */
#include "games/roulette/multitouch/GestureSprite.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "games/framework/StageReference.hpp"
#include "games/roulette/multitouch/GestureSpriteEvent.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TransformGestureEvent.hpp"
#include "platform/tween/Animation.hpp"
#include "platform/tween/TransformAroundPoint.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/tween/ValueProperty.hpp"

namespace brx::corvid::games::roulette::multitouch {

using framework::StageReference;
using platform::display::MouseEvent;
using platform::display::TransformGestureEvent;
using platform::events::Event;
using platform::tween::TweenEngine;

// Starts in the zoomed-out state with the default scales; setViewport() may later detach the zoom
// handler again. The event layer is held weakly, so this layer doesn't keep it alive.
GestureSprite::GestureSprite() : content_(platform::display::Sprite::create()) {
    if (auto screen = StageReference::stage().stage()) {
        screen->setInputMode(platform::display::InputMode::gesture);
    }
    setMouseEnabled(false);
    setMouseChildren(false);
    eventLayer_ = StageReference::getLevel(EVENT_LAYER);
    if (eventLayer_.expired()) {
        throw std::runtime_error("ERROR: The felt layer needs the layer [" + std::string(EVENT_LAYER) +
                                 "], which must be listed after it.");
    }
    attachZoomIn();
}

GestureSprite::~GestureSprite() = default;

std::shared_ptr<GestureSprite> GestureSprite::create() {
    auto layer = std::make_shared<GestureSprite>();
    layer->addChild(layer->content_);
    return layer;
}

// The scale shown now: between minimumScale() and maximumScale() while a zoom tween runs. The x
// scale stands for both, since both axes are set alike.
double GestureSprite::viewPortScale() const {
    return content_->scaleX();
}

// Only the stage's size decides the scale; the viewport is stored for the pan limits in onFrame().
// Position is left alone, so centerContent() is needed afterwards to place the felt.
void GestureSprite::setViewport(const platform::display::Rectangle& viewport) {
    viewport_ = viewport;
    const double w = StageReference::stageWidth();
    const double h = StageReference::stageHeight();
    double m = std::min(w / FELT_WIDTH, h / FELT_HEIGHT);
    // The felt's top 755 rows fit above the console's 100 pixels.
    if (755 * m > h - 100) {
        // On an 800 x 400 stage the plain fit is min(0.5, 0.417) = 0.417, where 755 rows take
        // about 315 pixels of the 300 available, so the scale drops to 300 / 755, about 0.397.
        m = (h - 100) / 755;
    }
    minScale_ = m;
    // A 1920 x 1080 stage gives min(1.2, 1.125) = 1.125: both scales become 1.125 and no pinch
    // handler stays attached.
    if (m > 1) {
        maxScale_ = m;
        detachAll();
    }
    content_->setScaleX(m);
    content_->setScaleY(m);
}

// Uses minScale_, not the scale shown, so the result is centred only for a fitted felt. At scale
// 0.5 on a stage 1000 wide, x is (1000 - 800) / 2 = 100.
void GestureSprite::centerContent() {
    content_->setY(0);
    content_->setX((StageReference::stageWidth() - FELT_WIDTH * minScale_) / 2);
}

void GestureSprite::zoomOut() {
    // The tween goes first: if it ran on, it would keep changing the scale set below, and its
    // completion would attach the zoom-out and pan handlers to a fitted felt.
    tween_.clear();
    detachAll();
    dragging_ = false;
    content_->setScaleX(minScale_);
    content_->setScaleY(minScale_);
    if (minScale_ <= 1) {
        attachZoomIn();
    }
    centerContent();
}

void GestureSprite::dispose() {
    tween_.clear();
    detachAll();
    // The check lets dispose() run again after the content has been removed.
    if (content_->parent()) {
        removeChild(content_);
    }
    viewport_ = {};
}

// Leaves tween_ alone, so onZoomOut() can call it before its own tween; zoomOut() and dispose()
// clear the tween themselves.
void GestureSprite::detachAll() {
    zoom_.clear();
    pan_.clear();
    frame_.clear();
}

// Clearing first keeps at most one zoom handler attached, whichever direction it served. If the
// event layer is gone, nothing is attached.
void GestureSprite::attachZoomIn() {
    zoom_.clear();
    if (auto layer = eventLayer_.lock()) {
        zoom_.add(layer->connect(TransformGestureEvent::GESTURE_ZOOM, this, &GestureSprite::onZoomIn));
    }
}

void GestureSprite::attachZoomOut() {
    zoom_.clear();
    if (auto layer = eventLayer_.lock()) {
        zoom_.add(layer->connect(TransformGestureEvent::GESTURE_ZOOM, this, &GestureSprite::onZoomOut));
    }
}

void GestureSprite::attachPan() {
    pan_.clear();
    if (auto layer = eventLayer_.lock()) {
        pan_.add(layer->connect(MouseEvent::MOUSE_DOWN, this, &GestureSprite::onPress));
        pan_.add(layer->connect(MouseEvent::MOUSE_UP, this, &GestureSprite::onRelease));
    }
}

// Each gesture event is judged alone: a pinch that spreads by less than a tenth per event never zooms.
void GestureSprite::onZoomIn(Event& event) {
    if (minScale_ > 1) {
        return;
    }
    const auto& gesture = event.as<TransformGestureEvent>();
    if (gesture.scaleX < 1.1) {
        return;
    }
    announce(GestureSpriteEvent::ZOOM_IN_START);
    // No second pinch event may start another tween while this one runs. The pan lists are already
    // empty in the zoomed-out state.
    zoom_.clear();
    // The pivot is expressed in this layer's coordinates, the space in which content_ is
    // positioned, not in the content's own scaled ones.
    const platform::display::Point pivot = globalToLocal({gesture.stageX, gesture.stageY});
    platform::tween::TweenOptions options;
    options.ease = platform::tween::Ease::expoOut();
    options.onComplete = [this] {
        attachZoomOut();
        attachPan();
        announce(GestureSpriteEvent::ZOOM_IN_COMPLETE);
    };
    tween_.add(platform::tween::connectionOf(TweenEngine::instance().to(
        content_.get(), ZOOM_SECONDS,
        {platform::tween::TransformAroundPoint::make(content_, pivot, {maxScale_, maxScale_, std::nullopt})},
        std::move(options))));
}

void GestureSprite::onZoomOut(Event& event) {
    if (minScale_ > 1) {
        return;
    }
    const auto& gesture = event.as<TransformGestureEvent>();
    // Judged per event like the zoom in: a scale of 0.85 zooms out, while 0.9 or 0.95 is ignored.
    if (gesture.scaleX >= 0.9) {
        return;
    }
    announce(GestureSpriteEvent::ZOOM_OUT_START);
    // Panning has to stop as well, because onFrame() would write x and y while the tween moves
    // them.
    detachAll();
    dragging_ = false;
    const double shownWidth = FELT_WIDTH * content_->scaleX();
    platform::tween::TweenOptions options;
    options.ease = platform::tween::Ease::expoOut();
    options.onComplete = [this] {
        attachZoomIn();
        announce(GestureSpriteEvent::ZOOM_OUT_COMPLETE);
    };
    using platform::tween::ValueProperty;
    tween_.add(platform::tween::connectionOf(TweenEngine::instance().to(
        content_.get(), ZOOM_SECONDS,
        {ValueProperty::scaleX(content_, minScale_), ValueProperty::scaleY(content_, minScale_),
         ValueProperty::x(content_, (StageReference::stageWidth() - shownWidth * minScale_) / 2),
         ValueProperty::y(content_, 0)},
        std::move(options))));
}

// Without a stage the position is (0, 0). Only differences between two readings are used for the
// pan.
platform::display::Point GestureSprite::pointer() const {
    auto screen = StageReference::stage().stage();
    return screen ? screen->pointerPosition() : platform::display::Point{};
}

void GestureSprite::onPress(Event&) {
    dragging_ = true;
    // Taken before the first frame, so that the first movement is measured from this press and not
    // from where an earlier pan ended.
    last_ = pointer();
    frame_.clear();
    frame_.add(connect(Event::ENTER_FRAME, this, &GestureSprite::onFrame));
}

// The frame handler stays attached until its next run, which sees the flag and detaches itself.
void GestureSprite::onRelease(Event&) {
    dragging_ = false;
}

// The felt follows the finger, and may leave an edge by at most MAX_DRAG; the lower bounds come last
// and so win where the two cross.
void GestureSprite::onFrame(Event&) {
    platform::display::Point movement{};
    const platform::display::Point now = pointer();
    if (dragging_) {
        // Old minus new, subtracted again below: a finger going from 400 to 410 gives -10, and the
        // felt moves 10 to the right.
        movement = last_ - now;
    } else {
        frame_.clear();
    }
    const double s = content_->scaleX();
    double x = std::min(content_->x() - movement.x, MAX_DRAG);
    double y = std::min(content_->y() - movement.y, MAX_DRAG);
    // With a viewport 1000 wide and scale 1, x stays between 1000 - 1600 - 30 = -630 and 30.
    x = std::max(x, viewport_.width - s * FELT_WIDTH - MAX_DRAG);
    y = std::max(y, viewport_.height + 90 - s * FELT_HEIGHT - MAX_DRAG);
    content_->setX(x);
    content_->setY(y);
    last_ = now;
}

void GestureSprite::announce(std::string_view type) {
    GestureSpriteEvent event(type);
    dispatchEvent(event);
}

}  // namespace brx::corvid::games::roulette::multitouch
