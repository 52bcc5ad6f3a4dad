/*
 * Turns mouse and swipe input on the event layer into bet requests and a way out of the game.
 * Setup waits for both the hit-area config and the layers, in either order, then builds the grid
 * and connects input. A press remembers a spot in hit_ and starts the long-press timer; a quick
 * release over that spot asks for a bet, while the timer firing asks for a clear. Stage positions
 * are converted with stageScale_, which must be taken again when the zoom changes. Zoom, game
 * state and page notices switch input through two connection lists.
 */
#include "games/roulette/felt/FeltController.hpp"

#include <cmath>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/logic/GameState.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/multitouch/GestureSprite.hpp"
#include "games/roulette/multitouch/GestureSpriteEvent.hpp"
#include "games/roulette/transportdata/FeltControllerData.hpp"
#include "games/roulette/util/ConfigSection.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TransformGestureEvent.hpp"
#include "platform/time/Clock.hpp"

namespace brx::corvid::games::roulette::felt {

using framework::Diplomat;
using framework::StageReference;
using framework::server::TransportLayer;
using logic::RouletteLogic;
using multitouch::GestureSpriteEvent;
using platform::display::MouseEvent;
using platform::display::Point;
using platform::display::TransformGestureEvent;

namespace {

constexpr std::string_view PAGES = "PUBLISHER_DEVICE_PAGE";
constexpr std::string_view SERVICE_TOUCH_UPDATE = "SERVICE_TOUCH_UPDATE";
constexpr std::string_view SERVICE_CHANGEPAGE = "SERVICE_CHANGEPAGE";

}  // namespace

FeltController::FeltController() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.roulette.felt.FeltController");
}

FeltController::~FeltController() = default;

void FeltController::defineServices() {
    registerService(SERVICE_READY);
    // These two services carry a spot's group and index; the others are bare signals.
    registerService<transportdata::FeltControllerData>(SERVICE_PLACE_BET);
    registerService<transportdata::FeltControllerData>(SERVICE_CLEAR_BET);
    registerService(SERVICE_ZOOM_IN_START);
    registerService(SERVICE_ZOOM_IN_COMPLETE);
    registerService(SERVICE_ZOOM_OUT_START);
    registerService(SERVICE_ZOOM_OUT_COMPLETE);
    Diplomat::subscribe(this, &FeltController::onHitAreaConfig, RouletteLogic::PUBLISHER_NAME,
                        RouletteLogic::SERVICE_CONFIG_FELT_HIT_AREA);
    Diplomat::subscribe(this, &FeltController::onLayers, RouletteLogic::PUBLISHER_NAME,
                        RouletteLogic::SERVICE_LAYERS);
    Diplomat::subscribe(this, &FeltController::onChangeState, RouletteLogic::PUBLISHER_NAME,
                        RouletteLogic::SERVICE_CHANGE_STATE);
    Diplomat::subscribe(this, &FeltController::onTouchUpdate, PAGES, SERVICE_TOUCH_UPDATE);
    Diplomat::subscribe(this, &FeltController::onChangePage, PAGES, SERVICE_CHANGEPAGE);
}

void FeltController::onHitAreaConfig(TransportLayer& record) {
    buttonConfig_ = util::ConfigSection::only(record, "felthitarea");
    hasConfig_ = true;
    trySetup();
}

void FeltController::onLayers(TransportLayer&) {
    hasView_ = true;
    trySetup();
}

void FeltController::trySetup() {
    // Both notices call this, so the work happens on whichever arrives second, and setup_ turns
    // later calls into no-ops.
    if (setup_ || !hasConfig_ || !hasView_) {
        return;
    }
    // The section is read first: a bad one leaves the felt untouched.
    auto grid = FeltHitArea::read(buttonConfig_);
    feltLayer_ = std::dynamic_pointer_cast<multitouch::GestureSprite>(StageReference::getLevel(FELT_LAYER));
    eventLayer_ = std::dynamic_pointer_cast<platform::display::Sprite>(StageReference::getLevel(EVENT_LAYER));
    // The casts give null for a layer of another class as well as for a missing one. As setup_ is
    // still false here, a later notice can try again.
    if (!feltLayer_ || !eventLayer_) {
        throw std::runtime_error("FeltController: the layers \"FeltLayer\" and \"EventLayer\" are needed");
    }
    setup_ = true;
    const double width = StageReference::stageWidth();
    const double height = StageReference::stageHeight();
    feltLayer_->setViewport({0, 0, width, height});
    // The rectangle is as large as the stage, so the event layer has drawn content under every
    // stage position.
    auto& surface = eventLayer_->graphics();
    surface.beginFill(SURFACE_COLOUR, 1);
    surface.drawRect(0, 0, width, height);
    surface.endFill();
    addSwipe();
    zoomConnections_.add(
        feltLayer_->connect(GestureSpriteEvent::ZOOM_IN_START, this, &FeltController::onZoomInStart));
    zoomConnections_.add(
        feltLayer_->connect(GestureSpriteEvent::ZOOM_IN_COMPLETE, this, &FeltController::onZoomInComplete));
    zoomConnections_.add(
        feltLayer_->connect(GestureSpriteEvent::ZOOM_OUT_START, this, &FeltController::onZoomOutStart));
    zoomConnections_.add(
        feltLayer_->connect(GestureSpriteEvent::ZOOM_OUT_COMPLETE, this, &FeltController::onZoomOutComplete));
    takeScale();
    feltGrid_ = std::move(grid);
    hit_ = {0, 0};
    addTouch();
    longPress_ = std::make_unique<platform::time::Timer>(DEFAULT_DOWN_TIME);
    longPress_->onTimer([this] { onLongPress(); });
    // Published last, so that subscribers find the grid, the scale and the input in place.
    publish(SERVICE_READY);
}

void FeltController::takeScale() {
    // A view port scale of 0.5 gives 1, so one design unit covers one stage unit; at a scale of 1
    // it covers two.
    stageScale_ = 2 * feltLayer_->viewPortScale();
}

Point FeltController::contentPosition() const {
    const auto& content = feltLayer_->content();
    return {content->x(), content->y()};
}

Point FeltController::hitPoint(double stageX, double stageY) const {
    const Point content = contentPosition();
    // The content's offset is removed before scaling: stage x = 300 with the content at -100 and a
    // scale of 2 gives (300 + 100) / 2 = 200.
    return {(stageX - content.x) / stageScale_, (stageY - content.y) / stageScale_};
}

bool FeltController::contentStill() const {
    const Point now = contentPosition();
    // Compares with the position stored by onPress(), each axis on its own: a shift of 19 on both
    // still counts as still, a shift of 20 on either doesn't.
    return std::abs(now.x - startX_) < MOVEMENT_BOUND && std::abs(now.y - startY_) < MOVEMENT_BOUND;
}

const FeltRectButton* FeltController::firstHit(const Point& point) const {
    for (const auto& group : feltGrid_) {
        for (const auto& spot : group) {
            if (spot.contains(point.x, point.y)) {
                return &spot;
            }
        }
    }
    return nullptr;
}

const FeltRectButton* FeltController::lastGroupHit(const Point& point) const {
    const FeltRectButton* found = nullptr;
    for (const auto& group : feltGrid_) {
        for (const auto& spot : group) {
            if (spot.contains(point.x, point.y)) {
                found = &spot;
                // Leaves this group only, so a hit in group 3 still replaces one already found in
                // group 2.
                break;
            }
        }
    }
    return found;
}

void FeltController::onPress(platform::events::Event& event) {
    const auto& mouse = event.as<MouseEvent>();
    downTime_ = static_cast<std::int32_t>(platform::time::Clock::instance().now());
    // The content's position is kept, not the pointer's, because contentStill() uses it to tell a
    // tap from a drag of the felt.
    const Point content = contentPosition();
    startX_ = content.x;
    startY_ = content.y;
    // Reset before starting, so that time run up by an earlier press doesn't shorten this one.
    longPress_->reset();
    longPress_->start();
    hitPos_ = hitPoint(mouse.stageX, mouse.stageY);
    if (const FeltRectButton* spot = lastGroupHit(hitPos_)) {
        hit_ = {spot->betTypeId(), spot->buttonId()};
    }
}

void FeltController::onRelease(platform::events::Event& event) {
    const auto& mouse = event.as<MouseEvent>();
    const auto held = static_cast<std::int64_t>(platform::time::Clock::instance().now()) - downTime_;
    // Stopped before the checks below, so a release that places nothing still cancels the pending
    // clear.
    longPress_->stop();
    longPress_->reset();
    // Exactly 300 ms is already too long. A press let go between 300 and 750 ms neither places nor
    // clears.
    if (held >= DEFAULT_CLICK_TIME || !contentStill()) {
        return;
    }
    hitPos_ = hitPoint(mouse.stageX, mouse.stageY);
    // The two ids serve as grid indexes because FeltHitArea::read() numbers each spot by its own
    // place in the grid.
    const FeltRectButton& remembered =
        feltGrid_[static_cast<std::size_t>(hit_.first)][static_cast<std::size_t>(hit_.second)];
    // Sliding to a neighbouring spot before letting go places nothing, as the point must lie in
    // the spot the press chose.
    if (remembered.contains(hitPos_.x, hitPos_.y)) {
        publishSpot(SERVICE_PLACE_BET, remembered);
    }
}

void FeltController::onLongPress() {
    // Stopped at the first firing, so one long hold doesn't ask for a second clear.
    longPress_->stop();
    longPress_->reset();
    if (!contentStill() || !eventLayer_) {
        return;
    }
    // A timer callback brings no pointer position, so it is read from the stage, with (0, 0)
    // standing in when the layer isn't on one.
    const auto stage = eventLayer_->stage();
    const double stageX = stage ? stage->mouseX() : 0;
    const double stageY = stage ? stage->mouseY() : 0;
    hitPos_ = hitPoint(stageX, stageY);
    // The spot the press chose is cleared, also where a lower group's rect shares the point.
    const FeltRectButton& remembered =
        feltGrid_[static_cast<std::size_t>(hit_.first)][static_cast<std::size_t>(hit_.second)];
    if (remembered.contains(hitPos_.x, hitPos_.y)) {
        publishSpot(SERVICE_CLEAR_BET, remembered);
    }
}

void FeltController::publishSpot(std::string_view service, const FeltRectButton& spot) {
    // Placing and clearing both pass through here, so the limit holds for both. Bet types follow
    // GROUP_ELEMENTS: at a scale of 0.6 a single (2) is still published and a split (3) is
    // dropped.
    if (feltLayer_->viewPortScale() <= SMALL_SCALE && spot.betTypeId() > 2) {
        return;
    }
    publish(service, transportdata::FeltControllerData{spot.betTypeId(), spot.buttonId()});
}

void FeltController::onSwipe(platform::events::Event& event) {
    // An offsetY of 1 is a swipe down; other directions are ignored.
    if (event.as<TransformGestureEvent>().offsetY == 1) {
        framework::CorvidReference::corvid().status().exit();
    }
}

void FeltController::onZoomInStart(platform::events::Event&) {
    publish(SERVICE_ZOOM_IN_START);
    removeTouch();
    removeSwipe();
}

void FeltController::onZoomInComplete(platform::events::Event&) {
    publish(SERVICE_ZOOM_IN_COMPLETE);
    // Taken before touch returns, so that the next press is converted at the new zoom.
    takeScale();
    // Swiping isn't restored with touch: it stays off until the zoom-out completes, a win
    // animation completes or page 0 is reported.
    addTouch();
}

void FeltController::onZoomOutStart(platform::events::Event&) {
    publish(SERVICE_ZOOM_OUT_START);
    removeTouch();
}

void FeltController::onZoomOutComplete(platform::events::Event&) {
    publish(SERVICE_ZOOM_OUT_COMPLETE);
    takeScale();
    addTouch();
    addSwipe();
}

void FeltController::onChangeState(TransportLayer& record) {
    // A state can arrive before the layers do, and takeScale() would then use a null felt layer.
    if (!setup_) {
        return;
    }
    switch (record.dataAs<std::int32_t>()) {
        case logic::GameState::WIN_STATE:
            removeTouch();
            removeSwipe();
            break;
        case logic::GameState::WIN_ANIMATION_COMPLETE_STATE:
            addTouch();
            addSwipe();
            break;
        case logic::GameState::NEW_ROUND_STATE:
            takeScale();
            break;
        default:
            break;
    }
}

void FeltController::onTouchUpdate(TransportLayer&) {
    removeTouch();
    removeSwipe();
}

void FeltController::onChangePage(TransportLayer& record) {
    // A page other than 0 restores nothing, so input switched off by onTouchUpdate() stays off
    // there.
    if (setup_ && record.dataAs<std::int32_t>() == 0) {
        addTouch();
        addSwipe();
    }
}

void FeltController::addTouch() {
    // Several notices may switch touch on in a row; without the empty() test the handlers would be
    // connected twice and one tap would be handled twice.
    if (!eventLayer_ || !touchConnections_.empty()) {
        return;
    }
    touchConnections_.add(eventLayer_->connect(MouseEvent::MOUSE_DOWN, this, &FeltController::onPress));
    touchConnections_.add(eventLayer_->connect(MouseEvent::MOUSE_UP, this, &FeltController::onRelease));
}

void FeltController::removeTouch() noexcept {
    touchConnections_.clear();
}

void FeltController::addSwipe() {
    if (!eventLayer_ || !swipeConnections_.empty()) {
        return;
    }
    swipeConnections_.add(
        eventLayer_->connect(TransformGestureEvent::GESTURE_SWIPE, this, &FeltController::onSwipe));
}

void FeltController::removeSwipe() noexcept {
    swipeConnections_.clear();
}

void FeltController::dispose() {
    Publisher::dispose();
    // Touch goes before the grid is emptied, because its handlers index the grid without checking
    // bounds.
    removeTouch();
    for (auto& group : feltGrid_) {
        group.clear();
    }
    removeSwipe();
    zoomConnections_.clear();
    // The timer and both layers are null when setup never ran. The timer's callback captures this,
    // so it must not outlive the controller.
    if (longPress_) {
        longPress_->stop();
        longPress_.reset();
    }
    if (feltLayer_) {
        feltLayer_->dispose();
    }
    if (eventLayer_) {
        eventLayer_->graphics().clear();
    }
}

}  // namespace brx::corvid::games::roulette::felt
