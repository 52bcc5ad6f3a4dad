/*
 * Feeds the stage's mouse events into the parent's drag handling and interrupts paging while other
 * parts of the game need the screen. Two connection lists mark the state: one follows presses
 * while a drag may begin, the other follows the pointer during a drag. An accepted press swaps the
 * first for the second, and the parent's page completion brings the first back. Spin, zoom and
 * tutorial records reach the parent's interrupt handlers, the zoom-in by way of a handler of its
 * own.
 */
#include "games/roulette/display/RoulettePageServerCore.hpp"

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/console/TutorialDisplay.hpp"
#include "games/roulette/felt/FeltController.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/Stage.hpp"

namespace brx::corvid::games::roulette::display {

using framework::Diplomat;
using logic::RouletteLogic;
using platform::display::MouseEvent;

namespace {

// Stage coordinates do not depend on which display object received the event, so the points of one
// drag can be compared.
platform::display::Point at(const platform::events::Event& event) {
    const auto& mouse = event.as<MouseEvent>();
    return {mouse.stageX, mouse.stageY};
}

std::shared_ptr<platform::display::Stage> runtimeStage() {
    return framework::StageReference::stage().stage();
}

}  // namespace

void RoulettePageServerCore::defineServices() {
    PageServerCore::defineServices();
    const auto start = &RoulettePageServerCore::onInterruptStart;
    const auto end = &RoulettePageServerCore::onInterruptComplete;
    Diplomat::subscribe(this, start, RouletteLogic::PUBLISHER_NAME, RouletteLogic::SERVICE_START_SPIN, 0);
    // Zooming in does not go straight to the interrupt handler like the other starts, because a
    // running drag has to be given up first.
    Diplomat::subscribe(this, &RoulettePageServerCore::onZoomInStart, felt::FeltController::PUBLISHER_NAME,
                        felt::FeltController::SERVICE_ZOOM_IN_START, 0);
    Diplomat::subscribe(this, end, RouletteLogic::PUBLISHER_NAME,
                        RouletteLogic::SERVICE_WHEEL_FADE_OUT_COMPLETE, 0);
    Diplomat::subscribe(this, end, felt::FeltController::PUBLISHER_NAME,
                        felt::FeltController::SERVICE_ZOOM_OUT_COMPLETE, 0);
    Diplomat::subscribe(this, start, console::TutorialDisplay::PUBLISHER_NAME,
                        console::TutorialDisplay::SERVICE_SHOW, 0);
    Diplomat::subscribe(this, end, console::TutorialDisplay::PUBLISHER_NAME,
                        console::TutorialDisplay::SERVICE_HIDE, 0);
}

void RoulettePageServerCore::setup() {
    PageServerCore::setup();
    listenForPresses();
}

void RoulettePageServerCore::doPageComplete() {
    listenForPresses();
    PageServerCore::doPageComplete();
}

void RoulettePageServerCore::listenForPresses() {
    const auto stage = runtimeStage();
    // Both set-up and page completion call this; without the first test a press could be connected
    // twice and handled twice. If there is no stage yet, nothing is connected, and the next page
    // completion tries again.
    if (!presses_.empty() || !stage) {
        return;
    }
    presses_.add(stage->connect(MouseEvent::MOUSE_DOWN, this, &RoulettePageServerCore::onPress));
}

void RoulettePageServerCore::onPress(platform::events::Event& event) {
    // A target that is not a display object is passed on as null. When the drag is refused,
    // presses stay connected and the next one can try again.
    if (!beginDrag(dynamic_cast<const platform::display::DisplayObject*>(event.target()), at(event))) {
        return;
    }
    // No second press can begin another drag while this one runs or its page is still sliding.
    presses_.clear();
    const auto stage = runtimeStage();
    pointer_.add(stage->connect(MouseEvent::MOUSE_MOVE, this, &RoulettePageServerCore::onMove));
    pointer_.add(stage->connect(MouseEvent::MOUSE_UP, this, &RoulettePageServerCore::onRelease));
    // Without the roll-out, a pointer that leaves the stage while pressed would leave the drag
    // open.
    pointer_.add(stage->connect(MouseEvent::ROLL_OUT, this, &RoulettePageServerCore::onRelease));
}

void RoulettePageServerCore::onMove(platform::events::Event& event) {
    dragStep(at(event));
}

void RoulettePageServerCore::onRelease(platform::events::Event& event) {
    // Cleared before the release is handled, so a mouse-up followed by a roll-out ends the drag
    // only once.
    pointer_.clear();
    if (releaseDrag(at(event))) {
        framework::CorvidReference::corvid().status().exit();
    }
}

void RoulettePageServerCore::onZoomInStart(TransportLayer& record) {
    pointer_.clear();
    // The abandoned drag gives the slide back its whole length.
    _distanceDraggedX = 0;
    // Before set-up, or without a controller, there is no page to slide back, and only the
    // interruption is recorded.
    if (isReady() && controller()) {
        setAtPage(0);
    }
    onInterruptStart(record);
}

void RoulettePageServerCore::dispose() {
    // Both lists are emptied before the parent's disposal, so no mouse event reaches these
    // handlers while it is being taken down.
    presses_.clear();
    pointer_.clear();
    PageServerCore::dispose();
}

}  // namespace brx::corvid::games::roulette::display
