/*
 * Ties a display tree to a clock: the constructor registers a frame listener, and each tick runs
 * onFrame(), which sends "enterFrame" to the listening nodes. The list of live stages is shared by
 * all of them and settles which one serves the nodes that are on no stage.
 */
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::display {

namespace {

using events::Event;

// The live stages, oldest first. Never destroyed, so that a stage outliving the static objects can
// still leave it.
std::vector<const Stage*>& liveStages() {
    static auto* stages = new std::vector<const Stage*>;
    return *stages;
}

void requireSize(const char* operation, int width, int height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument(std::string("Stage::") + operation + ": the size " +
                                    std::to_string(width) + " x " + std::to_string(height) + " is negative");
    }
}

}  // namespace

Stage::Stage(time::Clock& clock) : clock_(clock) {
    frameListener_ = clock_.addFrameListener([this] { onFrame(); });
    liveStages().push_back(this);
}

Stage::~Stage() {
    // The listener captures this, so it must be gone from the clock before the stage is.
    clock_.removeFrameListener(frameListener_);
    std::erase(liveStages(), this);
}

void Stage::setStageSize(int width, int height) {
    requireSize("setStageSize", width, height);
    if (width == stageWidth_ && height == stageHeight_) {
        return;
    }
    // Both sizes are stored before the event goes out, so a "resize" handler reads the new ones.
    stageWidth_ = width;
    stageHeight_ = height;
    Event resized(Event::RESIZE);
    dispatchEvent(resized);
}

void Stage::setFullScreenSize(int width, int height) {
    requireSize("setFullScreenSize", width, height);
    fullScreenWidth_ = width;
    fullScreenHeight_ = height;
}

std::shared_ptr<InteractiveObject> Stage::focus() const {
    // A node that leaves the stage is not erased from focus_; it merely stops counting, and has
    // the focus again if it returns before another is set.
    auto node = focus_.lock();
    return node && node->stage().get() == this ? node : nullptr;
}

void Stage::setFocus(std::shared_ptr<InteractiveObject> node) {
    if (node && node->stage().get() != this) {
        throw std::invalid_argument("Stage::setFocus: \"" + node->name() + "\" is not on this stage");
    }
    focus_ = node;
}

std::shared_ptr<InteractiveObject> Stage::topmostTargetAt(const Point& stagePoint) {
    auto target = pointerTarget(globalToLocal(stagePoint), stagePoint);
    return target ? target : self<InteractiveObject>();
}

void Stage::onFrame() {
    // A handler may release this stage; it stays alive until the tick is over.
    const auto keep = weak_from_this().lock();
    // Nothing is dispatched for a stage that no shared_ptr owns.
    if (!keep) {
        return;
    }
    // New stages are appended and erasing keeps the order, so the front is the oldest. With two
    // stages alive, only that one serves off-stage nodes, which would otherwise get an event from
    // each.
    const bool drivesOffStage = liveStages().front() == this;
    for (const auto& listening : nodesListeningFor(Event::ENTER_FRAME)) {
        const auto node = listening.lock();
        if (!node) {
            continue;
        }
        // Looked up just before the dispatch, because an earlier handler in this tick may have
        // moved the node.
        const auto on = node->stage();
        if (on.get() == this || (!on && drivesOffStage)) {
            Event frame(Event::ENTER_FRAME);
            node->dispatchToSelf(frame);
        }
    }
}

}  // namespace platform::display
