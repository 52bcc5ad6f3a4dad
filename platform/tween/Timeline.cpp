/*
 * Drives child animations from one time line by giving each child the current position less its
 * own place. The base class counts the delay and the runs, render() passes the position on through
 * advanceTo(), and rewind() restarts the children between runs. duration() is worked out from the
 * children on each call, so adding a child lengthens the timeline at once.
 */
#include "platform/tween/Timeline.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform::tween {

namespace {

// Runs before the base is built. Children can only be moved forwards, so a backwards run could not
// be drawn.
Animation::Timing checked(Animation::Timing timing) {
    if (timing.yoyo)
        throw std::invalid_argument("timelines do not yoyo");
    if (!std::isfinite(timing.delay) || timing.delay < 0) {
        throw std::invalid_argument("timeline delay must be finite and >= 0");
    }
    return timing;
}

}  // namespace

Timeline::Timeline(Timing timing) : Animation(checked(std::move(timing))) {}

std::shared_ptr<Timeline> Timeline::make(Timing timing) {
    return std::make_shared<Timeline>(std::move(timing));
}

// The place is clamped at 0: after 2 seconds of children, an offset of -3 puts the child at 0, not
// -1.
Timeline& Timeline::append(std::shared_ptr<Animation> child, double offset) {
    return insert(std::move(child), std::max(0.0, duration() + offset));
}

Timeline& Timeline::insert(std::shared_ptr<Animation> child, double seconds) {
    if (!child)
        throw std::invalid_argument("timeline child is null");
    if (child.get() == this)
        throw std::invalid_argument("a timeline cannot hold itself");
    // An endless child would make duration() infinite, and the end of the run would never come.
    if (!std::isfinite(child->totalDuration()))
        throw std::invalid_argument("timeline child never ends");
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument("timeline place must be >= 0");
    children_.push_back({std::move(child), seconds});
    return *this;
}

Timeline& Timeline::insert(std::shared_ptr<Animation> child, const std::string& label) {
    return insert(std::move(child), labelTime(label));
}

Timeline& Timeline::addLabel(const std::string& label, double seconds) {
    // Adding a known label again overwrites its time; children already inserted at it keep their
    // place, since only the number was stored.
    labels_[label] = seconds;
    return *this;
}

double Timeline::labelTime(const std::string& label) const {
    const auto found = labels_.find(label);
    if (found == labels_.end())
        throw std::out_of_range("no timeline label " + label);
    return found->second;
}

// An empty timeline has length 0 and completes on the first step that reaches the end of its
// delay.
double Timeline::duration() const {
    double end = 0;
    for (const auto& child : children_)
        end = std::max(end, child.start + child.animation->totalDuration());
    return end;
}

bool Timeline::killTarget(const void* target) {
    for (const auto& child : children_)
        child.animation->killTarget(target);
    // The timeline itself is about no single target, so it lives on even if every child was
    // killed.
    return false;
}

bool Timeline::animates(const void* target) const {
    return alive() && std::ranges::any_of(children_, [target](const Child& child) {
               return child.animation->animates(target);
           });
}

void Timeline::render(double seconds, bool /*backwards*/) {
    // A copy: a child's callback may add to this timeline.
    const auto children = children_;
    // At the end every child is driven past its own end, so rounding in the places cannot leave one
    // a hair short of complete.
    const bool end = seconds >= duration();
    for (const auto& child : children) {
        // A child's callback may have killed this timeline, so the children after it must not
        // move.
        if (killed())
            return;
        if (end) {
            // Children already complete ignore this, and insert() has made sure that the others
            // have a finite end to reach.
            child.animation->advanceTo(std::numeric_limits<double>::infinity());
        } else if (seconds >= child.start) {
            child.animation->advanceTo(seconds - child.start);
        }
    }
}

// restart() also resumes paused children, and it reaches nested timelines through their own
// rewind().
void Timeline::rewind() {
    for (const auto& child : children_)
        child.animation->restart();
}

}  // namespace platform::tween
