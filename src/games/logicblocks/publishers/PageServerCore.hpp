#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/components/PageController.hpp"
#include "games/logicblocks/agents/OnceConfiguredAgent.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Point.hpp"
#include "platform/events/Event.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/tween/Timeline.hpp"
#include "platform/tween/Tween.hpp"

namespace brx::corvid::games::logicblocks::publishers {

// The swipe pages around the game. Page 0 is the game; pages 1, 2 ... lie to its right and -1, -2 ...
// to its left, one stage width apart. A horizontal drag moves the game container's layers (all but
// "Background" and "Pagination") with the finger; past a fifth of the stage width the page changes,
// otherwise the layers snap back. A downward drag on page 0 asks the host to leave. A touch that
// begins on a node named "Console" never starts a drag, and none starts while the tutorial shows.
//
// States: idle (touch begins followed) -> dragging -> sliding (setAtPage: a timeline of x tweens)
// -> 0.05 s after the slide doPageComplete() -> idle. With more than three pages on an unscaled
// stage, the `screen` element's capture layers are replaced by one picture while a side page shows.
//
// Readiness: set-up runs once the conductor's readiness, the `devicePages` section and a ready view
// that lists "PUBLISHER_DEVICE_PAGE" are in, in any order (OnceConfiguredAgent: conductor(),
// section(), isReady() = set-up has run or failed).
//
// Contract for subclasses (the roulette's pages follow a pointer of their own): the protected fields
// below keep the meanings written beside them. A subclass that follows its own pointer instead of
// the touches updates the drag fields itself and calls setAtPage(); it adds its listener in an
// override of setup() after calling it, re-attaches it in an override of doPageComplete() before
// calling it, and detaches it in an override of dispose() before calling it. defineServices(),
// setup(), doPageComplete(), dispose() and the readiness getters are overridable; an override calls
// the base first (dispose() last), and setup() asks the overriding canConfig().
class PageServerCore : public agents::OnceConfiguredAgent {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_DEVICE_PAGE";
    // No payload: set-up has run.
    static constexpr std::string_view SERVICE_LOADED = "LOADED";
    // Payload: the new page number (int), at the start of every page change, snap-backs included.
    static constexpr std::string_view SERVICE_CHANGEPAGE = "SERVICE_CHANGEPAGE";
    // No payload: once per drag, at the first move step longer than 5 px.
    static constexpr std::string_view SERVICE_TOUCH_UPDATE = "SERVICE_TOUCH_UPDATE";
    // No payload: a touch has ended, after its page change (a snap-back included) has started, or
    // after the exit gesture.
    static constexpr std::string_view SERVICE_TOUCH_END = "SERVICE_TOUCH_END";
    // Registered for subscribers; never published here.
    static constexpr std::string_view SERVICE_EXIT_GAME = "SERVICE_EXIT_GAME";

    // Move steps up to this many pixels do not count as a drag for SERVICE_TOUCH_UPDATE.
    static constexpr double TOUCH_UPDATE_STEP = 5;
    // Seconds between the end of a slide and the completion of its page change.
    static constexpr double COMPLETE_DELAY = 0.05;

    PageServerCore();

    // The current page.
    std::int32_t pageNumber() const noexcept;
    // Starts a page change to `page` (clamped to the pages there are) with a full-length slide. Dropped
    // before set-up and while a page change runs, unless that change is a touch's snap-back to the
    // page it began on: that one gives way to the request.
    void setPageNumber(std::int32_t page);

    void defineServices() override;

    // Starts a page change at once, whether or not one runs: the slide lasts as long as the rest of
    // the stage width after a drag of _distanceDraggedX. Fails with a PageServerError, after the
    // slide has started and SERVICE_CHANGEPAGE has been published, when pagination is on and no page
    // element has that number.
    void setAtPage(std::int32_t page);

    // No interruption runs.
    bool canShow() const override { return !interrupted_; }
    bool canDo() const override { return true; }

    // Whether the capture layers are replaced by their picture now.
    bool snapshotShown() const noexcept { return snapshotShown_; }
    bool pageChangeComplete() const noexcept { return pageChangeComplete_; }
    const std::shared_ptr<components::PageController>& controller() const noexcept { return _controller; }

    // Stops following the touches, kills the slide and its completion, releases the picture, disposes
    // the controller, then the publisher's own disposal.
    void dispose() override;

protected:
    using TransportLayer = framework::server::TransportLayer;

    // Runs once, when canConfig() holds. A faulty configuration fails here; set-up then counts as
    // run, so it is not tried again, and SERVICE_LOADED is not published.
    virtual void setup();
    void configure() final { setup(); }

    void onTouchBegin(platform::events::Event& event);
    void onTouchUpdate(platform::events::Event& event);
    void onTouchEnd(platform::events::Event& event);
    // The touch left the game container: the same as its end.
    void onTouchOut(platform::events::Event& event);

    // The drag's steps, shared by the touch points and a subclass's own pointer. beginDrag() refuses
    // (false) while interrupted or on the console, else starts the drag at the point; dragStep() moves
    // the layers by the step since the last point; releaseDrag() ends the drag at the point: true for
    // the exit gesture on page 0, after which the layers are back at 0 and the caller decides what
    // follows; otherwise it changes the page and publishes SERVICE_TOUCH_END.
    bool beginDrag(const platform::display::DisplayObject* target, platform::display::Point at);
    void dragStep(platform::display::Point at);
    bool releaseDrag(platform::display::Point at);

    // True when the node or one of its ancestors is named "Console".
    static bool isConsole(const platform::display::DisplayObject* target);

    // The slide has ended: the page change completes COMPLETE_DELAY later.
    void onPageChangeComplete();
    // Shows the neighbours of the current page, follows touch begins again, swaps the capture layers
    // and their picture, and marks the page change complete.
    virtual void doPageComplete();
    void updatePagination();

    void onInterruptStart(TransportLayer& message);
    void onInterruptComplete(TransportLayer& message);

    // 0 at set-up and when a touch begins; the step of the latest move during a drag; start x - end
    // x once the touch has ended. setAtPage() reads it for the slide's length.
    double _distanceDraggedX = 0;
    // Current y - start y during a drag; start y - end y once the touch has ended.
    double _distanceDraggedY = 0;
    // SERVICE_TOUCH_UPDATE has been published for the present drag.
    bool _updating = false;
    // Move steps of the present drag that moved the layers.
    std::int32_t _update = 0;
    std::shared_ptr<components::PageController> _controller;
    // Seconds a slide over one whole stage width takes.
    double _duration = 0;
    // Lowest and highest page number, page 0 counted (so _minPages <= 0 <= _maxPages).
    std::int32_t _minPages = 0;
    std::int32_t _maxPages = 0;
    std::int32_t _numPages = 1;
    double _currentPageNumber = 0;
    // The layers that slide, taken at set-up in child order.
    std::vector<std::shared_ptr<platform::display::DisplayObject>> _layerRefs;
    // Whole part of the stage width / 5 and / 7.
    std::int32_t _swipeLength = 0;
    std::int32_t _exitLength = 0;
    // Lowest and highest layer x allowed while dragging.
    std::int32_t _stageRightBound = 0;
    std::int32_t _stageLeftBound = 0;
    // The slide of the present page change.
    std::shared_ptr<platform::tween::Timeline> _swipetimeLine;
    // Where the touch began; where it was last seen (its y stays at the start during moves).
    platform::display::Point _startTouch;
    platform::display::Point _lastTouch;
    // x: the layers' x as the drag moves them, the target at every page change.
    platform::display::Point _currentX;

private:
    void takeMovableLayers();
    void listenForBegins();
    void stopListeningForBegins();
    void listenForDrag();
    void stopListeningForDrag();
    bool followsTouchPoint(const platform::events::Event& event) const;
    // Movable layers still in the game container (the capture layers leave it for the picture).
    std::vector<std::shared_ptr<platform::display::DisplayObject>> layersInContainer() const;
    void endTouch(platform::events::Event& event);
    bool isExitGesture() const;
    void killSlide();
    void showSnapshot();
    void hideSnapshot();
    void releaseSnapshot();

    bool paginationOn_ = false;
    bool snapshotShown_ = false;
    std::vector<std::string> captureLayers_;
    std::string snapshotLayer_;
    bool interrupted_ = false;
    std::int32_t stageWidth_ = 0;
    bool pageChangeComplete_ = true;
    // The page change running is the end of a touch that went back to the page it began on.
    bool snappingBack_ = false;
    std::shared_ptr<platform::display::Bitmap> snapshot_;
    // The game container's touch begins while the pages wait for one; its moves, end and roll-out
    // while a drag runs; the slide and the completion call after it.
    platform::lang::ConnectionList begins_;
    platform::lang::ConnectionList drag_;
    platform::lang::ConnectionList slide_;
};

}  // namespace brx::corvid::games::logicblocks::publishers
