#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DirtyTracker.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/InteractiveObject.hpp"
#include "platform/time/Clock.hpp"

namespace platform::display {

// Where the content sits in the screen when their sizes differ.
enum class StageAlign : std::uint8_t {
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight
};
// How the content is fitted to the screen.
enum class StageScaleMode : std::uint8_t { showAll, exactFit, noBorder, noScale };
// What touches arrive as: plain pointer events only, touch points, or gestures.
enum class InputMode : std::uint8_t { none, touchPoint, gesture };

// The root of a display tree, bound to the clock whose frames it passes on. The clock must outlive
// the stage; Clock::reset() drops the stage's frame listener, so reset a clock before making stages.
//
// Frame events: on every frame tick of its clock the stage dispatches one "enterFrame" to each node
// on it that listens for one, and, when it is the oldest stage alive, to each listening node that is
// on no stage, in the order the nodes were made. The event goes to the node alone: ancestors do not
// see it. A node that starts listening during a tick hears the next one; a node released during a
// tick is skipped.
class Stage : public DisplayObjectContainer {
public:
    explicit Stage(time::Clock& clock = time::Clock::instance());
    ~Stage() override;
    static std::shared_ptr<Stage> create(time::Clock& clock = time::Clock::instance()) {
        return std::make_shared<Stage>(clock);
    }

    time::Clock& clock() const noexcept { return clock_; }

    // Set by the host (800 x 480 until then); a change dispatches "resize". Negative sizes are a
    // std::invalid_argument.
    int stageWidth() const noexcept { return stageWidth_; }
    int stageHeight() const noexcept { return stageHeight_; }
    void setStageSize(int width, int height);
    int fullScreenWidth() const noexcept { return fullScreenWidth_; }
    int fullScreenHeight() const noexcept { return fullScreenHeight_; }
    void setFullScreenSize(int width, int height);

    // The name of the device's operating system, "Linux" until the host sets it.
    const std::string& os() const noexcept { return os_; }
    void setOs(std::string os) { os_ = std::move(os); }

    // The clock's frame rate; setting it sets the clock's (Clock::setFrameRate checks it).
    double frameRate() const noexcept { return clock_.frameRate(); }
    void setFrameRate(double fps) { clock_.setFrameRate(fps); }

    StageAlign align() const noexcept { return align_; }
    void setAlign(StageAlign align) noexcept { align_ = align; }
    StageScaleMode scaleMode() const noexcept { return scaleMode_; }
    void setScaleMode(StageScaleMode mode) noexcept { scaleMode_ = mode; }
    InputMode inputMode() const noexcept { return inputMode_; }
    void setInputMode(InputMode mode) noexcept { inputMode_ = mode; }

    // The node that has key focus while it is on this stage, else null.
    // Where the primary pointer was last seen, in stage coordinates; the input layer keeps it.
    Point pointerPosition() const noexcept { return pointerPosition_; }
    void setPointerPosition(const Point& stagePoint) noexcept { pointerPosition_ = stagePoint; }

    std::shared_ptr<InteractiveObject> focus() const;
    // Null clears the focus; a node that is not on this stage is a std::invalid_argument.
    void setFocus(std::shared_ptr<InteractiveObject> node);

    // The node that receives pointer input at a point of the stage: the topmost visible node under it
    // that takes pointer input, found from the top child down. Masks and hit areas bound what a node
    // covers; a node whose mouseEnabled is off lets the pointer through to what lies below; a node
    // under an ancestor whose mouseChildren is off gives that ancestor instead; a shape gives its
    // nearest interactive ancestor. The stage itself when nothing else takes it.
    std::shared_ptr<InteractiveObject> topmostTargetAt(const Point& stagePoint);

    // The stage pixels that changed since the last call (see DirtyTracker): what a renderer that keeps
    // its frame redraws, and what a player then shows. One caller should take them.
    std::vector<Rectangle> takeDirtyRectangles() { return tracker_.collect(*this); }

private:
    void onFrame();

    time::Clock& clock_;
    time::Clock::ListenerToken frameListener_ = 0;
    int stageWidth_ = 800;
    int stageHeight_ = 480;
    int fullScreenWidth_ = 800;
    int fullScreenHeight_ = 480;
    std::string os_ = "Linux";
    StageAlign align_ = StageAlign::center;
    StageScaleMode scaleMode_ = StageScaleMode::showAll;
    InputMode inputMode_ = InputMode::gesture;
    std::weak_ptr<InteractiveObject> focus_;
    Point pointerPosition_;
    DirtyTracker tracker_;
};

}  // namespace platform::display
