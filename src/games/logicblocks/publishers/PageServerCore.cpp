/*
 * Turns touches on the stage into page changes by sliding the stage's movable layers sideways. A
 * touch begin swaps the begin listener for the drag listeners; moves shift the layers directly,
 * and the release picks a target page for setAtPage(), which builds the slide. When the slide
 * ends, a short delayed call reaches doPageComplete(), which listens for begins again and accepts
 * page requests. Three connection lists hold the listeners and callbacks by phase, so clearing a
 * list ends that phase. The drag distance is shared state whose meaning changes between a move and
 * the release, and setAtPage() reads it to time the slide.
 */
#include "games/logicblocks/publishers/PageServerCore.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/agents/TutorialAgent.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/lang/Conversions.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/tween/ValueProperty.hpp"

namespace brx::corvid::games::logicblocks::publishers {

using framework::Diplomat;
using framework::StageReference;
using platform::display::TouchEvent;

namespace {

// Names are not trimmed, and an empty text gives an empty list. "a,,b" gives an empty name in the
// middle, while "a," gives just "a", because the loop ends once the rest is empty.
std::vector<std::string> splitAtCommas(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty()) {
        const auto comma = text.find(',');
        names.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return names;
}

// Besides the two fixed names, a layer whose name contains "instance" anywhere stays still too.
bool movable(const platform::display::DisplayObject& layer) {
    const auto& name = layer.name();
    return name != "Background" && name != "Pagination" && name.find("instance") == std::string::npos;
}

}  // namespace

PageServerCore::PageServerCore()
    : OnceConfiguredAgent(PUBLISHER_NAME, agents::ConfigAgentCore::SERVICE_PAGES) {
    setClassDescription("brx.corvid.games.logicblocks.publishers.PageServerCore");
}

std::int32_t PageServerCore::pageNumber() const noexcept {
    return platform::lang::toInt32(_currentPageNumber);
}

void PageServerCore::setPageNumber(std::int32_t page) {
    // Before set-up there are no pages to go to; the keyboard or the console may ask that early. A
    // snap-back changes no page, so a page asked for during it (a button's click comes after the end
    // of the touch that tapped it) is taken rather than dropped.
    if (!isReady() || !_controller || (!pageChangeComplete_ && !snappingBack_)) {
        return;
    }
    // What the latest touch left in the drag distance is no part of this change.
    _distanceDraggedX = 0;
    setAtPage(page);
}

void PageServerCore::defineServices() {
    registerService(SERVICE_LOADED);
    registerService<std::int32_t>(SERVICE_CHANGEPAGE);
    registerService(SERVICE_TOUCH_UPDATE);
    registerService(SERVICE_TOUCH_END);
    registerService(SERVICE_EXIT_GAME);
    subscribeReadiness();
    Diplomat::subscribe(this, &PageServerCore::onInterruptStart, agents::TutorialAgent::PUBLISHER_NAME,
                        agents::TutorialAgent::SERVICE_SHOW, 0);
    Diplomat::subscribe(this, &PageServerCore::onInterruptComplete, agents::TutorialAgent::PUBLISHER_NAME,
                        agents::TutorialAgent::SERVICE_HIDE, 0);
}

void PageServerCore::setup() {
    using platform::lang::textToInt32;
    const auto& config = section();
    _duration = platform::lang::toNumber(config.attributeOr("duration", ""));
    // A missing, non-numeric or negative duration becomes 0, so layers go to their page without a
    // visible slide. setAtPage() relies on this: std::clamp needs an upper limit that is not below
    // 0.
    if (!std::isfinite(_duration) || _duration < 0) {
        _duration = 0;
    }
    _distanceDraggedX = 0;
    _distanceDraggedY = 0;
    _controller = std::make_shared<components::PageController>();
    _controller->setup(config);
    const auto paginationAsset = config.attributeOr("paginationAsset", "");
    if (!paginationAsset.empty()) {
        paginationOn_ = true;
        _controller->setupPagination(paginationAsset, textToInt32(config.attributeOr("paginationX", "")),
                                     textToInt32(config.attributeOr("paginationY", "")));
    }
    _minPages = _controller->getLowestPageNumber();
    _maxPages = _controller->getHighestPageNumber();
    _numPages = _maxPages - _minPages + 1;
    // The list is taken once, so a layer added to the stage later neither drags nor slides.
    takeMovableLayers();
    const auto screen = config.child("screen");
    captureLayers_ = splitAtCommas(screen.attributeOr("capture", ""));
    snapshotLayer_ = std::string(screen.attributeOr("layer", ""));
    listenForBegins();
    // With a stage 1000 wide and pages -1 to 2, the swipe length is 200, the exit length 142, the
    // right bound -(2 * 1000 + 200) = -2200 and the left bound 1 * 1000 + 200 = 1200. The width is
    // read here only, so a later change of stage size does not reach these values.
    stageWidth_ = StageReference::stageWidth();
    _swipeLength = stageWidth_ / 5;
    _exitLength = stageWidth_ / 7;
    _stageRightBound = -(_maxPages * stageWidth_ + _swipeLength);
    _stageLeftBound = std::abs(_minPages) * stageWidth_ + _swipeLength;
    // Comes last, so that subscribers find the controller, the layers and the bounds in place.
    syndicate(*this, SERVICE_LOADED);
}

void PageServerCore::takeMovableLayers() {
    _layerRefs.clear();
    for (const auto& layer : StageReference::stage().children()) {
        if (movable(*layer)) {
            _layerRefs.push_back(layer);
        }
    }
}

std::vector<std::shared_ptr<platform::display::DisplayObject>> PageServerCore::layersInContainer() const {
    const auto& container = StageReference::stage();
    std::vector<std::shared_ptr<platform::display::DisplayObject>> layers;
    for (const auto& layer : _layerRefs) {
        if (layer->parent().get() == &container) {
            layers.push_back(layer);
        }
    }
    return layers;
}

void PageServerCore::listenForBegins() {
    // A page change asked for through setPageNumber() completes without a touch having removed the
    // listener. Connecting again would then handle each touch begin twice.
    if (!begins_.empty()) {
        return;
    }
    begins_.add(StageReference::stagePointer()->connect(TouchEvent::TOUCH_BEGIN, this,
                                                        &PageServerCore::onTouchBegin));
}

void PageServerCore::stopListeningForBegins() {
    begins_.clear();
}

void PageServerCore::listenForDrag() {
    auto container = StageReference::stagePointer();
    drag_.add(container->connect(TouchEvent::TOUCH_MOVE, this, &PageServerCore::onTouchUpdate));
    drag_.add(container->connect(TouchEvent::TOUCH_END, this, &PageServerCore::onTouchEnd));
    drag_.add(container->connect(TouchEvent::TOUCH_ROLL_OUT, this, &PageServerCore::onTouchOut));
}

void PageServerCore::stopListeningForDrag() {
    drag_.clear();
}

bool PageServerCore::followsTouchPoint(const platform::events::Event& event) const {
    // Touch points numbered 1 and up neither move nor end a drag, so a second finger cannot
    // disturb the first.
    return event.as<TouchEvent>().touchPointID < 1;
}

bool PageServerCore::isConsole(const platform::display::DisplayObject* target) {
    // The walk starts at the target itself. A null target gives false, which is what
    // onTouchBegin() passes when the event's target is not a display object.
    for (auto node = target; node != nullptr; node = node->parent().get()) {
        if (node->name() == "Console") {
            return true;
        }
    }
    return false;
}

void PageServerCore::onTouchBegin(platform::events::Event& event) {
    const auto& touch = event.as<TouchEvent>();
    if (!beginDrag(dynamic_cast<const platform::display::DisplayObject*>(event.target()),
                   {touch.stageX, touch.stageY})) {
        return;
    }
    // Reached only when the drag was accepted; a refused touch leaves the begin listener in place
    // for the next one.
    stopListeningForBegins();
    listenForDrag();
}

bool PageServerCore::beginDrag(const platform::display::DisplayObject* target, platform::display::Point at) {
    if (interrupted_ || isConsole(target)) {
        return false;
    }
    _startTouch = _lastTouch = at;
    _distanceDraggedX = 0;
    _distanceDraggedY = 0;
    _updating = false;
    _update = 0;
    return true;
}

void PageServerCore::onTouchUpdate(platform::events::Event& event) {
    if (!followsTouchPoint(event)) {
        return;
    }
    const auto& touch = event.as<TouchEvent>();
    dragStep({touch.stageX, touch.stageY});
}

void PageServerCore::dragStep(platform::display::Point at) {
    // X is measured from the previous move and Y from the start, because only the x of the last
    // point is carried forward below. From (300, 50) through (310, 60) to (325, 80), X is 10 and
    // then 15, while Y is 10 and then 30.
    _distanceDraggedY = at.y - _lastTouch.y;
    _distanceDraggedX = at.x - _lastTouch.x;
    _currentX.x += _distanceDraggedX;
    _lastTouch.x = at.x;
    // The test is on a single step, not on the sum: a slow drag in steps of 5 px or less never
    // publishes this, yet its end is still published. Subscribers must accept an end without an
    // update before it.
    if (!_updating && std::abs(_distanceDraggedX) > TOUCH_UPDATE_STEP) {
        _updating = true;
        syndicate(*this, SERVICE_TOUCH_UPDATE);
    }
    for (const auto& layer : layersInContainer()) {
        // A layer past a bound stops the drag there, at most one step beyond it.
        if (layer->x() < _stageRightBound || layer->x() > _stageLeftBound) {
            return;
        }
        layer->setX(layer->x() + _distanceDraggedX);
    }
    ++_update;
}

void PageServerCore::onTouchEnd(platform::events::Event& event) {
    endTouch(event);
}

void PageServerCore::onTouchOut(platform::events::Event& event) {
    endTouch(event);
}

void PageServerCore::endTouch(platform::events::Event& event) {
    if (!followsTouchPoint(event)) {
        return;
    }
    // Detached before the release is handled, so that a roll-out and an end for the same touch
    // cannot both change the page.
    stopListeningForDrag();
    const auto& touch = event.as<TouchEvent>();
    if (!releaseDrag({touch.stageX, touch.stageY})) {
        return;
    }
    // A host that does not leave at once leaves the pages working, and the drag's end is told before
    // the host is asked, in case it tears the module down within the call.
    listenForBegins();
    syndicate(*this, SERVICE_TOUCH_END);
    framework::CorvidReference::corvid().status().exit();
}

bool PageServerCore::releaseDrag(platform::display::Point at) {
    _lastTouch = at;
    // Start minus end, so a drag to the left is positive and leads to the next page. With a swipe
    // length of 200, going from x 700 to 450 gives 250 and turns the page; exactly 200 snaps back.
    _distanceDraggedX = _startTouch.x - _lastTouch.x;
    _distanceDraggedY = _startTouch.y - _lastTouch.y;
    if (isExitGesture()) {
        // The layers jump to 0 without a slide or a page change, so doPageComplete() will not run
        // for this touch and the caller has to listen for begins itself.
        for (const auto& layer : layersInContainer()) {
            layer->setX(0);
        }
        _currentX.x = 0;
        return true;
    }
    const std::int32_t from = pageNumber();
    std::int32_t target = from;
    if (_distanceDraggedX > _swipeLength) {
        ++target;
    } else if (_distanceDraggedX < -_swipeLength) {
        --target;
    }
    try {
        setAtPage(target);
        // Past the first or the last page a swipe slides back too.
        snappingBack_ = pageNumber() == from;
    } catch (...) {
        // Whoever disabled its controls for the drag gets them back, and the error still goes on.
        syndicate(*this, SERVICE_TOUCH_END);
        throw;
    }
    syndicate(*this, SERVICE_TOUCH_END);
    return false;
}

bool PageServerCore::isExitGesture() const {
    // Downward is negative here. With an exit length of 142, a drag from y 100 to 300 gives -200
    // and counts, provided it moved less than 200 sideways.
    return pageNumber() == 0 && _distanceDraggedY < -_exitLength &&
           std::abs(_distanceDraggedX) < std::abs(_distanceDraggedY);
}

void PageServerCore::setAtPage(std::int32_t page) {
    pageChangeComplete_ = false;
    snappingBack_ = false;
    page = std::clamp(page, _minPages, _maxPages);
    // Also cancels the delayed completion of an earlier change, which would otherwise mark this
    // one complete while its slide still runs.
    killSlide();
    _swipetimeLine = platform::tween::TweenEngine::instance().timeline(
        {.paused = true, .onComplete = [this] { onPageChangeComplete(); }});
    slide_.add(platform::tween::connectionOf(_swipetimeLine));
    // Layers move against the page number: at width 1000, page 2 puts them at -2000 and page -1 at
    // 1000.
    const double target = -static_cast<double>(stageWidth_) * page;
    const double width = stageWidth_;
    // A drag longer than the stage width would give a negative time.
    const double seconds =
        width > 0 ? std::clamp(_duration / width * (width - std::abs(_distanceDraggedX)), 0.0, _duration) : 0;
    // The timeline was created paused and each tween goes in at time 0, so all layers start
    // together and keep their spacing.
    for (const auto& layer : layersInContainer()) {
        _swipetimeLine->insert(platform::tween::Tween::to(layer.get(), seconds,
                                                          {platform::tween::ValueProperty::x(layer, target)}),
                               0);
    }
    _swipetimeLine->play();
    // Published before the page number is stored: a subscriber called from here still reads the
    // old page from pageNumber() and must take the new one from the payload.
    publish(SERVICE_CHANGEPAGE, page);
    _currentX.x = target;
    _currentPageNumber = page;
    updatePagination();
}

void PageServerCore::killSlide() {
    slide_.clear();
    _swipetimeLine.reset();
}

void PageServerCore::onPageChangeComplete() {
    // Kept in the slide's list, so that a new page change or disposal within the delay cancels the
    // completion.
    slide_.add(platform::tween::connectionOf(
        platform::tween::TweenEngine::instance().delayedCall(COMPLETE_DELAY, [this] { doPageComplete(); })));
}

void PageServerCore::doPageComplete() {
    _controller->updatePageNumber(pageNumber());
    listenForBegins();
    // Page 0 counts, so pages -1 to 2 make four and qualify. Moving from one side page to another
    // keeps the picture already shown; only a return to page 0 removes it.
    if (_numPages > 3 && !StageReference::scaled()) {
        if (pageNumber() != 0 && !snapshotShown_) {
            showSnapshot();
        } else if (pageNumber() == 0 && snapshotShown_) {
            hideSnapshot();
        }
    }
    snappingBack_ = false;
    // Set last: until then setPageNumber() drops requests, except during a snap-back.
    pageChangeComplete_ = true;
}

void PageServerCore::showSnapshot() {
    // The picture is an economy, not a feature: without a layer to hold it, the layers stay live.
    const auto holder = StageReference::getLevel(snapshotLayer_);
    if (!holder) {
        return;
    }
    StageReference::cacheAsBitmap();
    snapshot_ = StageReference::draw(captureLayers_);
    // Must run before the layers are hidden, while they can still be found on the stage. Slides
    // skip layers outside the container, so they are put at 0 now, where page 0 needs them when
    // hideSnapshot() brings them back.
    for (const auto& name : captureLayers_) {
        if (const auto layer = StageReference::stage().getChildByName(name)) {
            layer->setX(0);
        }
    }
    StageReference::hide(captureLayers_);
    holder->addChild(snapshot_);
    snapshotShown_ = true;
}

void PageServerCore::hideSnapshot() {
    StageReference::show(captureLayers_);
    releaseSnapshot();
    StageReference::restoreCacheAsBitmap();
    snapshotShown_ = false;
}

void PageServerCore::releaseSnapshot() {
    if (!snapshot_) {
        return;
    }
    if (const auto holder = snapshot_->parent()) {
        holder->removeChild(snapshot_);
    }
    snapshot_.reset();
}

void PageServerCore::updatePagination() {
    if (paginationOn_) {
        _controller->updatePagination(pageNumber());
    }
}

void PageServerCore::onInterruptStart(TransportLayer&) {
    // Blocks new drags only; a drag or slide already running goes on, and setPageNumber() still
    // works. It is a flag, not a count, so one hide ends the interruption however many shows came
    // before.
    interrupted_ = true;
}

void PageServerCore::onInterruptComplete(TransportLayer&) {
    interrupted_ = false;
}

void PageServerCore::dispose() {
    // Listeners and slide callbacks go before the controller, because doPageComplete() uses it
    // without a null check. The controller is null when set-up never ran, and once it is reset
    // setPageNumber() ignores requests.
    stopListeningForBegins();
    stopListeningForDrag();
    killSlide();
    releaseSnapshot();
    if (_controller) {
        _controller->dispose();
        _controller.reset();
    }
    _layerRefs.clear();
    OnceConfiguredAgent::dispose();
}

}  // namespace brx::corvid::games::logicblocks::publishers
