#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Matrix.hpp"
#include "platform/display/Sprite.hpp"

namespace platform::display {

// A sprite with a timeline: frames numbered 1..totalFrames(), a playhead on one of them, names for
// some frames (labels), a script per frame and children that the timeline places frame by frame.
//
// Playhead: frame numbers outside 1..totalFrames() are clamped to it; a label that the clip does not
// have is a std::invalid_argument. A new clip plays. While it plays it moves one frame per frame tick,
// from the last frame back to the first, on a stage or not: the ticks reach it as "enterFrame" does
// (see Stage), so with no stage alive nothing plays. A clip of one frame has nowhere to move.
// nextFrame() and prevFrame() stop the clip and go no further than the last or first frame.
//
// Entering a frame, by a goto or by playback: the content of the frame's keyframe is applied, then
// the frame's script runs, as part of the call that entered it. A goto to the frame the clip is on
// only sets playing or stopped: the content is not applied again and the script does not run again.
// A goto sets playing or stopped before it enters the frame, so a script that calls stop() or play()
// has the last word.
//
// Frame 1: a new clip, and setTimeline(), put the clip on frame 1 and apply its content at once, so
// that code can reach the children straight away, but frame 1's script runs on the first frame tick
// after that, in place of a move, so that scripts added after creation still run. Leaving frame 1
// before that tick (a goto) cancels it.
//
// Order of work on a frame tick, for each clip: its frame 1 script if that is still due, otherwise,
// when it plays, the move to the next frame (content, then script); then the clip's own "enterFrame"
// listeners, as its listener for the tick has the highest priority. A clip listens for "enterFrame"
// itself while it plays (and has more than one frame) or has its frame 1 script due.
//
// Scripts may call anything on the clip, add or remove it, release it or change its timeline. Script
// and factory exceptions are not caught: they reach whoever entered the frame.
class MovieClip : public Sprite {
public:
    // Run when the clip enters its frame.
    using FrameScript = std::function<void()>;
    // Makes a child the timeline places; never null.
    using ChildFactory = std::function<std::shared_ptr<DisplayObject>()>;

    struct FrameLabel {
        std::string name;
        int frame = 1;

        friend bool operator==(const FrameLabel&, const FrameLabel&) = default;
    };

    // A child on a keyframe. The factory's node is named `name`. It takes the matrix, alpha and
    // visibility each time the clip comes to this keyframe from another (or from none), not on every
    // frame that the keyframe covers: a single keyframe leaves code that moves its children alone.
    struct Placement {
        std::string name;
        ChildFactory create{};
        Matrix matrix{};
        double alpha = 1;
        bool visible = true;
    };

    // The children shown from `frame` until the next keyframe, bottom first. A name placed on
    // consecutive keyframes is one child, made once and moved; state that code gives it stays. A child
    // that the clip's current keyframe does not place is removed. Timeline children sit below the
    // children that code adds with addChild(); a child that code removes or moves elsewhere is no
    // longer the timeline's, and the next keyframe entered that places its name makes a new one.
    struct Keyframe {
        int frame = 1;
        std::vector<Placement> placements{};
    };

    // Frames before the first keyframe show no timeline children. Keyframes come in rising frame
    // order, within 1..totalFrames, each name placed once on a keyframe; labels are unique, one per
    // frame at most, within 1..totalFrames. Anything else is a std::invalid_argument.
    struct Timeline {
        int totalFrames = 1;
        std::vector<Keyframe> keyframes{};
        std::vector<FrameLabel> labels{};
    };
    // A keyframe's placements by name: positions in its list.
    using PlacementsByName = std::map<std::string, std::size_t, std::less<>>;

    // One frame without content or labels.
    MovieClip();
    static std::shared_ptr<MovieClip> create() { return std::make_shared<MovieClip>(); }
    // A new clip given the timeline.
    static std::shared_ptr<MovieClip> create(Timeline timeline);

    // Replaces the timeline: the previous timeline's children leave and the clip goes to frame 1 as a
    // new clip is, playing or stopped as before; scripts of frames past the new end go. A timeline that
    // places children needs the clip in a std::shared_ptr, as adding any child does.
    void setTimeline(Timeline timeline);

    int totalFrames() const noexcept { return totalFrames_; }
    int currentFrame() const noexcept { return currentFrame_; }
    bool isPlaying() const noexcept { return playing_; }

    // The label of the nearest labelled frame at or before the current one; empty when there is none.
    std::string currentLabel() const;
    // The label of the current frame itself; empty when it has none.
    std::string currentFrameLabel() const;
    // In frame order.
    const std::vector<FrameLabel>& currentLabels() const noexcept { return labels_; }
    bool hasLabel(std::string_view name) const noexcept;

    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void nextFrame();
    void prevFrame();

    // One script per frame: a new one replaces the old, an empty one removes it. Adding does not run
    // it. A frame outside 1..totalFrames() is a std::out_of_range.
    void addFrameScript(int frame, FrameScript script);
    // Runs the frame 1 script now if it is still due (it would run on the next tick); false when none was.
    bool runDueFrameScript();

private:
    // A timeline child on the clip, and the keyframe that first placed it in its run of keyframes.
    struct Shown {
        std::weak_ptr<DisplayObject> node;
        std::size_t firstKeyframe;
    };

    int frameOf(const char* operation, std::string_view label) const;
    void goTo(int frame, bool play);
    // Moves the playhead to `frame` and does what entering it does.
    void enter(int frame);
    std::optional<std::size_t> keyframeAt(int frame) const;
    // The content of the current frame's keyframe, unless it is already shown. Each step that can run
    // a handler checks `entry` against entries_ and gives up when a handler has entered a frame since.
    void applyContent(std::uint64_t entry);
    // Takes off the timeline children that `keyframe` does not continue, and forgets those that code
    // took away; false when a handler has entered a frame meanwhile.
    bool removeLeaving(const std::optional<std::size_t>& keyframe, std::uint64_t entry);
    // Puts a keyframe's child in place above `previous`, the timeline child below it (or none); null
    // when a handler has entered a frame meanwhile, as for ownChild().
    // `previousIndex` is where `previous` was put, and becomes where this child is put.
    std::shared_ptr<DisplayObject> place(std::size_t keyframe, std::size_t index,
                                         const std::shared_ptr<DisplayObject>& previous, int& previousIndex,
                                         std::uint64_t entry);
    // The child's index, tried first at `likely`.
    int indexOfChild(const DisplayObject& child, int likely) const;
    // The child a placement shows: the one of its run still on the clip, else a new one.
    std::shared_ptr<DisplayObject> ownChild(std::size_t keyframe, std::size_t index, std::uint64_t entry);
    // Takes those of the nodes still on the clip off it; false as removeLeaving().
    bool detach(const std::vector<std::shared_ptr<DisplayObject>>& nodes, std::uint64_t entry);
    void runScript(int frame);
    void onFrameTick(events::Event& event);
    bool movesOnTick() const noexcept { return playing_ && totalFrames_ > 1; }
    // Listens for the frame event exactly while a tick has something to do.
    void updateTicking();

    int totalFrames_ = 1;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool firstScriptDue_ = true;
    bool ticking_ = false;
    std::vector<FrameLabel> labels_;
    std::vector<Keyframe> keyframes_;
    // placementsByName_[k]: the positions of keyframes_[k]'s placements by name.
    std::vector<PlacementsByName> placementsByName_;
    // firstKeyframes_[k][i]: the keyframe that began the run placing keyframes_[k].placements[i].
    std::vector<std::vector<std::size_t>> firstKeyframes_;
    std::map<int, FrameScript> scripts_;
    std::map<std::string, Shown, std::less<>> shown_;
    std::optional<std::size_t> shownKeyframe_;
    // Counts frame entries and timeline changes.
    std::uint64_t entries_ = 0;
};

}  // namespace platform::display
