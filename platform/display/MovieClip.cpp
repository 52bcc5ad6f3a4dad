/*
 * Checks a timeline, then keeps the clip's children in step with the playhead and runs the frame
 * scripts. Gotos and ticks meet in enter(), which moves the playhead, applies the keyframe through
 * removeLeaving() and place(), then runs the script. Factories, scripts and handlers of display
 * changes can call back into the clip, so setTimeline() and enter() each take a new number from
 * entries_, and work that holds an older number stops. The playing state, the frame count and the
 * due first script decide whether the clip needs ticks, so updateTicking() follows changes to
 * them.
 */
#include "platform/display/MovieClip.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/events/Event.hpp"

namespace platform::display {

namespace {

using events::Event;

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

[[noreturn]] void failTimeline(const std::string& clip, const std::string& problem) {
    throw std::invalid_argument("MovieClip::setTimeline on " + quoted(clip) + ": " + problem);
}

bool withinFrames(int frame, int totalFrames) noexcept {
    return frame >= 1 && frame <= totalFrames;
}

void requireLabels(const std::string& clip, const MovieClip::Timeline& timeline) {
    // Views into the labels' own strings, which stay in place for the length of the check.
    std::set<std::string_view> names;
    std::set<int> frames;
    for (const auto& label : timeline.labels) {
        if (label.name.empty()) {
            failTimeline(clip, "a label has no name");
        }
        if (!withinFrames(label.frame, timeline.totalFrames)) {
            failTimeline(clip, "the label " + quoted(label.name) + " is on frame " +
                                   std::to_string(label.frame) + ", outside 1.." +
                                   std::to_string(timeline.totalFrames));
        }
        if (!names.insert(label.name).second) {
            failTimeline(clip, "the label " + quoted(label.name) + " is given twice");
        }
        if (!frames.insert(label.frame).second) {
            failTimeline(clip, "frame " + std::to_string(label.frame) + " has more than one label");
        }
    }
}

void requirePlacements(const std::string& clip, const MovieClip::Keyframe& keyframe) {
    std::set<std::string_view> names;
    for (const auto& placement : keyframe.placements) {
        const std::string where = " on keyframe " + std::to_string(keyframe.frame);
        if (placement.name.empty()) {
            failTimeline(clip, "a child" + where + " has no name");
        }
        if (!placement.create) {
            failTimeline(clip, "the child " + quoted(placement.name) + where + " has no factory");
        }
        if (!names.insert(placement.name).second) {
            failTimeline(clip, "the child " + quoted(placement.name) + " is placed twice" + where);
        }
    }
}

void requireKeyframes(const std::string& clip, const MovieClip::Timeline& timeline) {
    // Starting from 0 lets one comparison reject frames below 1 as well as repeated or falling
    // ones: after a keyframe on 3, another on 3 fails as 3 <= 3.
    int previous = 0;
    for (const auto& keyframe : timeline.keyframes) {
        if (keyframe.frame <= previous || keyframe.frame > timeline.totalFrames) {
            failTimeline(clip, "keyframe " + std::to_string(keyframe.frame) +
                                   " does not follow the one before within 1.." +
                                   std::to_string(timeline.totalFrames));
        }
        previous = keyframe.frame;
        requirePlacements(clip, keyframe);
    }
}

void requireTimeline(const std::string& clip, const MovieClip::Timeline& timeline) {
    if (timeline.totalFrames < 1) {
        failTimeline(clip, "a timeline has at least 1 frame, not " + std::to_string(timeline.totalFrames));
    }
    requireLabels(clip, timeline);
    requireKeyframes(clip, timeline);
}

// For each keyframe, its placements' positions by name, so that a clip of many children is placed
// in time linear in them.
std::vector<MovieClip::PlacementsByName> placementsByName(const std::vector<MovieClip::Keyframe>& keyframes) {
    std::vector<MovieClip::PlacementsByName> byName(keyframes.size());
    for (std::size_t k = 0; k < keyframes.size(); ++k) {
        for (std::size_t i = 0; i < keyframes[k].placements.size(); ++i) {
            // requirePlacements() has refused repeated names by now, so emplace() drops no
            // placement.
            byName[k].emplace(keyframes[k].placements[i].name, i);
        }
    }
    return byName;
}

std::optional<std::size_t> indexOfName(const MovieClip::PlacementsByName& placements, std::string_view name) {
    const auto found = placements.find(name);
    return found == placements.end() ? std::nullopt : std::optional(found->second);
}

// For each placement, the keyframe that began the run of consecutive keyframes placing its name.
std::vector<std::vector<std::size_t>> runStarts(const std::vector<MovieClip::Keyframe>& keyframes,
                                                const std::vector<MovieClip::PlacementsByName>& byName) {
    std::vector<std::vector<std::size_t>> starts(keyframes.size());
    for (std::size_t k = 0; k < keyframes.size(); ++k) {
        for (const auto& placement : keyframes[k].placements) {
            const auto before = k > 0 ? indexOfName(byName[k - 1], placement.name) : std::nullopt;
            // The keyframe before already carries the start of its run, so looking one back is
            // enough. A name on keyframes 0, 1 and 3 gets the starts 0, 0 and 3, because its
            // absence from 2 ends the first run.
            starts[k].push_back(before ? starts[k - 1][*before] : k);
        }
    }
    return starts;
}

}  // namespace

// Frame 1's script counts as due from the start, so even a clip of one frame listens for its first
// tick.
MovieClip::MovieClip() {
    updateTicking();
}

std::shared_ptr<MovieClip> MovieClip::create(Timeline timeline) {
    auto clip = create();
    // Done after make_shared, as the clip must already be owned by a shared_ptr before children
    // can be added to it; a constructor could not place them.
    clip->setTimeline(std::move(timeline));
    return clip;
}

void MovieClip::setTimeline(Timeline timeline) {
    // Comes before any member changes, so a refused timeline leaves the clip as it was.
    requireTimeline(name(), timeline);
    // A handler run by the changes below may release the clip.
    const auto keep = weak_from_this().lock();
    // Placing or removing that is still under way further up the call stack now finds its number
    // out of date and stops.
    const std::uint64_t entry = ++entries_;
    // currentLabel() stops at the first label past the playhead, so it relies on this order.
    // Keyframes need no sorting, having been refused unless they rise.
    std::sort(timeline.labels.begin(), timeline.labels.end(),
              [](const auto& first, const auto& second) { return first.frame < second.frame; });
    totalFrames_ = timeline.totalFrames;
    labels_ = std::move(timeline.labels);
    keyframes_ = std::move(timeline.keyframes);
    // Both tables hold positions in keyframes_, so they are rebuilt with it, before a handler can
    // run and use them.
    placementsByName_ = placementsByName(keyframes_);
    firstKeyframes_ = runStarts(keyframes_, placementsByName_);
    // Scripts outlive a change of timeline where their frame still exists: with 5 frames, a script
    // on frame 5 stays and one on frame 6 goes.
    scripts_.erase(scripts_.upper_bound(totalFrames_), scripts_.end());
    currentFrame_ = 1;
    firstScriptDue_ = true;
    updateTicking();
    std::vector<std::shared_ptr<DisplayObject>> leaving;
    // The record is emptied before the first removal, so a frame entered by a handler does not
    // take the old children for the new timeline's. The strong pointers in `leaving` keep the
    // nodes alive through those handlers.
    for (const auto& [childName, shown] : std::exchange(shown_, {})) {
        if (auto node = shown.node.lock()) {
            leaving.push_back(std::move(node));
        }
    }
    // Keyframe numbers start again with the new timeline. Without the reset, its keyframe 0 could
    // pass for the old keyframe 0 and applyContent() would place nothing.
    shownKeyframe_.reset();
    // On false a handler has entered a frame or set another timeline, and that newer entry has
    // taken over the content.
    if (detach(leaving, entry)) {
        applyContent(entry);
    }
}

std::string MovieClip::currentLabel() const {
    std::string label;
    // With labels on frames 1 and 10, frame 9 gives the first and frame 10 the second.
    for (const auto& candidate : labels_) {
        if (candidate.frame > currentFrame_) {
            break;
        }
        label = candidate.name;
    }
    return label;
}

std::string MovieClip::currentFrameLabel() const {
    const auto found = std::find_if(labels_.begin(), labels_.end(),
                                    [this](const auto& label) { return label.frame == currentFrame_; });
    return found == labels_.end() ? std::string() : found->name;
}

bool MovieClip::hasLabel(std::string_view name) const noexcept {
    return std::any_of(labels_.begin(), labels_.end(),
                       [name](const auto& label) { return label.name == name; });
}

void MovieClip::play() {
    playing_ = true;
    updateTicking();
}

// A frame 1 script that is still due keeps the clip listening, so stopping before the first tick
// does not lose it.
void MovieClip::stop() {
    playing_ = false;
    updateTicking();
}

void MovieClip::gotoAndPlay(int frame) {
    goTo(frame, true);
}

void MovieClip::gotoAndPlay(std::string_view label) {
    // The label is looked up before goTo() is called, so an unknown one throws with the playhead
    // and the playing state unchanged.
    goTo(frameOf("gotoAndPlay", label), true);
}

void MovieClip::gotoAndStop(int frame) {
    goTo(frame, false);
}

void MovieClip::gotoAndStop(std::string_view label) {
    goTo(frameOf("gotoAndStop", label), false);
}

void MovieClip::nextFrame() {
    goTo(currentFrame_ + 1, false);
}

void MovieClip::prevFrame() {
    goTo(currentFrame_ - 1, false);
}

void MovieClip::addFrameScript(int frame, FrameScript script) {
    // The limit is the current timeline's, so the timeline has to be set before scripts are added
    // to its later frames; a clip without one accepts frame 1 only.
    if (!withinFrames(frame, totalFrames_)) {
        throw std::out_of_range("MovieClip::addFrameScript on " + quoted(name()) + ": frame " +
                                std::to_string(frame) + " is outside 1.." + std::to_string(totalFrames_));
    }
    if (script) {
        scripts_.insert_or_assign(frame, std::move(script));
    } else {
        scripts_.erase(frame);
    }
}

int MovieClip::frameOf(const char* operation, std::string_view label) const {
    const auto found = std::find_if(labels_.begin(), labels_.end(),
                                    [label](const auto& candidate) { return candidate.name == label; });
    if (found == labels_.end()) {
        throw std::invalid_argument(std::string("MovieClip::") + operation + " on " + quoted(name()) +
                                    ": there is no frame labelled " + quoted(label));
    }
    return found->frame;
}

void MovieClip::goTo(int frame, bool play) {
    // The frame's script may release the clip.
    const auto keep = weak_from_this().lock();
    playing_ = play;
    updateTicking();
    // With 10 frames, 0 becomes 1 and 99 becomes 10. The clamp needs an upper bound of at least 1,
    // which requireTimeline() ensures.
    const int target = std::clamp(frame, 1, totalFrames_);
    // Going to frame 1 while already on it leaves a due script due, since only enter() cancels it.
    if (target != currentFrame_) {
        enter(target);
    }
}

void MovieClip::enter(int frame) {
    currentFrame_ = frame;
    // Cleared before the content changes, because runDueFrameScript() runs the script of whatever
    // frame is current, and a handler calling it now would run this frame's script early.
    firstScriptDue_ = false;
    updateTicking();
    const std::uint64_t entry = ++entries_;
    applyContent(entry);
    // A handler of the content's changes may have entered another frame, which ran its own script.
    if (entry == entries_) {
        runScript(frame);
    }
}

// Finds the first keyframe past `frame` and steps back one. With keyframes on 1, 5 and 9, frame 7
// finds the one on 9 and gives index 1, while frame 9 finds the end and gives index 2.
std::optional<std::size_t> MovieClip::keyframeAt(int frame) const {
    const auto after =
        std::upper_bound(keyframes_.begin(), keyframes_.end(), frame,
                         [](int wanted, const auto& keyframe) { return wanted < keyframe.frame; });
    if (after == keyframes_.begin()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(after - keyframes_.begin()) - 1;
}

void MovieClip::applyContent(std::uint64_t entry) {
    const auto keyframe = keyframeAt(currentFrame_);
    // Two empty values are equal as well, so moving among the frames before the first keyframe
    // changes nothing.
    if (keyframe == shownKeyframe_) {
        return;
    }
    shownKeyframe_ = keyframe;
    // The removal runs even without a keyframe, so going back before the first one still takes the
    // timeline's children off.
    if (!removeLeaving(keyframe, entry) || !keyframe) {
        return;
    }
    std::shared_ptr<DisplayObject> previous;
    int previousIndex = -1;
    for (std::size_t index = 0; index < keyframes_[*keyframe].placements.size(); ++index) {
        previous = place(*keyframe, index, previous, previousIndex, entry);
        // Checked before the loop condition reads keyframes_ again: a handler may have replaced
        // the timeline, and this keyframe may no longer exist.
        if (entry != entries_) {
            return;
        }
    }
}

bool MovieClip::removeLeaving(const std::optional<std::size_t>& keyframe, std::uint64_t entry) {
    std::vector<std::shared_ptr<DisplayObject>> leaving;
    // Nodes are only collected here and taken off afterwards, since a removal can run handlers
    // that enter a frame and change shown_ in the middle of the walk.
    std::erase_if(shown_, [&](const auto& item) {
        const auto& [childName, shown] = item;
        auto node = shown.node.lock();
        if (!node || node->parent().get() != this) {
            return true;
        }
        const auto index = keyframe ? indexOfName(placementsByName_[*keyframe], childName) : std::nullopt;
        // The same name is not enough, the run must be the same too. With a name on keyframes 0
        // and 2 only, a jump from 0 to 2 compares start 2 with start 0, so the old child leaves
        // and a new one is made.
        if (index && firstKeyframes_[*keyframe][*index] == shown.firstKeyframe) {
            return false;
        }
        leaving.push_back(std::move(node));
        return true;
    });
    return detach(leaving, entry);
}

std::shared_ptr<DisplayObject> MovieClip::place(std::size_t keyframe, std::size_t index,
                                                const std::shared_ptr<DisplayObject>& previous, int& previousIndex,
                                                std::uint64_t entry) {
    auto node = ownChild(keyframe, index, entry);
    if (!node) {
        return nullptr;
    }
    // Taken only after ownChild() has returned a node, which means that its factory did not
    // replace the timeline.
    const Placement& placement = keyframes_[keyframe].placements[index];
    // Set before the child is added, so that a new one arrives on the clip with its placement
    // already applied.
    node->setMatrix(placement.matrix);
    node->setAlpha(placement.alpha);
    node->setVisible(placement.visible);
    // Just above the timeline child placed before it, below what code added. Where each child went
    // is remembered, and looked up only when a handler has moved things meanwhile.
    const int below = previous && previous->parent().get() == this ? indexOfChild(*previous, previousIndex) : -1;
    // With no child below, `below` is -1 and the node goes to index 0, under whatever code has
    // added.
    if (node->parent().get() != this) {
        addChildAt(node, below + 1);
        previousIndex = below + 1;
    } else if (const int at = indexOfChild(*node, below + 1); at < below) {
        // Taking the node out from under `previous` moves `previous` down by one, so `below` is
        // the index just above it: with the node at 1 and `previous` at 3, they end at 3 and 2.
        setChildIndex(*node, below);
        previousIndex = below;
    } else {
        // Already higher than `previous`, so it keeps its place, which is only remembered for the
        // next child.
        previousIndex = at;
    }
    return node;
}

int MovieClip::indexOfChild(const DisplayObject& child, int likely) const {
    // The guess counts only if it is in range and holds this very child. A guess of -1, or one
    // that a handler has made stale, falls through to the search.
    if (likely >= 0 && likely < numChildren() && getChildAt(likely).get() == &child) {
        return likely;
    }
    return getChildIndex(child);
}

std::shared_ptr<DisplayObject> MovieClip::ownChild(std::size_t keyframe, std::size_t index,
                                                   std::uint64_t entry) {
    // Used only until the factory runs, as it refers into keyframes_, which the factory may
    // replace.
    const std::string& childName = keyframes_[keyframe].placements[index].name;
    const auto found = shown_.find(childName);
    if (found != shown_.end()) {
        auto node = found->second.node.lock();
        // A child that code moved elsewhere fails this test, and its record is overwritten when
        // the new node is stored below.
        if (node && node->parent().get() == this) {
            return node;
        }
    }
    // A copy, as the factory may replace the timeline that holds it.
    const ChildFactory factory = keyframes_[keyframe].placements[index].create;
    auto node = factory();
    // Tested before the placement is read again and before the null check, as both concern a
    // timeline that may be gone. The node just made is dropped.
    if (entry != entries_) {
        return nullptr;
    }
    const Placement& placement = keyframes_[keyframe].placements[index];
    if (!node) {
        throw std::logic_error("MovieClip on " + quoted(name()) + ": the factory of " +
                               quoted(placement.name) + " gave no node");
    }
    node->setName(placement.name);
    // Recorded before place() adds the node, so that a frame entered during the adding finds it.
    // The run's start is stored for removeLeaving() to compare later.
    shown_.insert_or_assign(placement.name, Shown{node, firstKeyframes_[keyframe][index]});
    return node;
}

bool MovieClip::detach(const std::vector<std::shared_ptr<DisplayObject>>& nodes, std::uint64_t entry) {
    for (const auto& node : nodes) {
        // A handler of an earlier removal may have moved this node to another parent, where it
        // must be left.
        if (node->parent().get() == this) {
            removeChild(node);
        }
        if (entry != entries_) {
            return false;
        }
    }
    return true;
}

void MovieClip::runScript(int frame) {
    const auto found = scripts_.find(frame);
    if (found == scripts_.end()) {
        return;
    }
    // A copy: the script may replace or remove itself.
    const FrameScript script = found->second;
    script();
}

bool MovieClip::runDueFrameScript() {
    if (!firstScriptDue_) {
        return false;
    }
    // Cleared before the script runs, so a script that calls this method again finds nothing due.
    firstScriptDue_ = false;
    updateTicking();
    runScript(currentFrame_);
    // True even when frame 1 has no script: the tick is used up either way.
    return true;
}

void MovieClip::onFrameTick(Event&) {
    // A playing clip given three frames spends its first tick on frame 1, then enters 2, 3 and 1
    // on the next ones.
    if (runDueFrameScript()) {
        return;
    }
    if (movesOnTick()) {
        enter(currentFrame_ == totalFrames_ ? 1 : currentFrame_ + 1);
    }
}

void MovieClip::updateTicking() {
    const bool wanted = firstScriptDue_ || movesOnTick();
    // ticking_ mirrors whether the listener is registered, so repeated calls of play() or stop()
    // neither add it twice nor remove it twice.
    if (wanted == ticking_) {
        return;
    }
    ticking_ = wanted;
    if (wanted) {
        addEventListener(Event::ENTER_FRAME, this, &MovieClip::onFrameTick, false,
                         std::numeric_limits<int>::max());
    } else {
        removeEventListener(Event::ENTER_FRAME, this, &MovieClip::onFrameTick);
    }
}

}  // namespace platform::display
