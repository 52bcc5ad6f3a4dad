/*
 * Keeps an ordered list of child nodes in step with the parent link each child holds, and walks
 * that list for bounds, hit tests and pointer input. Additions go through insert and removals
 * through remove; both dispatch events whose handlers may change the tree, so they check again who
 * holds the child before going on. Reordering sends no events. Each change to the list is followed
 * by subtreeChanged, which moves the tree's stamp. Hit tests carry the point twice, in this node's
 * space for shapes and in the root's space for masks.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/display/Bounds.hpp"
#include "platform/display/Stage.hpp"

namespace platform::display {

namespace {

using events::Event;

std::string where(const char* operation, const DisplayObject& container) {
    return std::string("DisplayObjectContainer::") + operation + " on \"" + container.name() + "\": ";
}

}  // namespace

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    requireIndex("removeChildAt", index);
    // removeChild takes its pointer by value, so the node outlives the erasure of its list entry
    // and can still be returned.
    return removeChild(children_[static_cast<std::size_t>(index)]);
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    const int last = end == std::numeric_limits<int>::max() ? numChildren() - 1 : end;
    // An empty container with the default range gives last = -1, which is no error. An explicit
    // (0, -1) returns here too, whatever the container holds.
    if (begin == 0 && last == -1) {
        return;
    }
    if (begin < 0 || begin > last || last >= numChildren()) {
        throw std::out_of_range(where("removeChildren", *this) + "the range " + std::to_string(begin) + ".." +
                                std::to_string(last) + " is not within its " + std::to_string(numChildren()) +
                                " children");
    }
    // A copy, because handlers run during each removal and may change children_. Both ends are
    // included, so the range 1..3 copies up to begin() + 4, three nodes.
    const std::vector<std::shared_ptr<DisplayObject>> leaving(children_.begin() + begin,
                                                              children_.begin() + last + 1);
    for (const auto& child : leaving) {
        // A handler of an earlier removal may have taken this one away already.
        if (holds(*child)) {
            remove(child);
        }
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    requireIndex("getChildAt", index);
    return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [name](const auto& child) { return child->name() == name; });
    return found == children_.end() ? nullptr : *found;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    return static_cast<int>(indexOf("getChildIndex", child));
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, int index) {
    const std::size_t from = indexOf("setChildIndex", child);
    requireIndex("setChildIndex", index);
    // The child is looked up before the index is checked, and both before anything moves, so a
    // failed call leaves the order as it was.
    move(from, static_cast<std::size_t>(index));
}

void DisplayObjectContainer::swapChildren(const DisplayObject& first, const DisplayObject& second) {
    // Both lookups finish before the swap, so a node that is not a child throws with the list
    // untouched.
    std::swap(children_[indexOf("swapChildren", first)], children_[indexOf("swapChildren", second)]);
    subtreeChanged();
}

void DisplayObjectContainer::swapChildrenAt(int first, int second) {
    requireIndex("swapChildrenAt", first);
    requireIndex("swapChildrenAt", second);
    std::swap(children_[static_cast<std::size_t>(first)], children_[static_cast<std::size_t>(second)]);
    subtreeChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* node) const noexcept {
    return node != nullptr && node->isWithin(*this);
}

std::optional<Rectangle> DisplayObjectContainer::boundsUnder(const Matrix& toTarget, Extent extent) const {
    std::optional<Rectangle> bounds = DisplayObject::boundsUnder(toTarget, extent);
    for (const auto& child : children_) {
        // Each child is measured under its full matrix to the target, not by transforming a
        // finished box, which would grow under rotation. A child without content gives none and
        // leaves the bounds alone.
        if (const auto part = child->boundsUnder(child->matrix().concat(toTarget), extent)) {
            includeIn(bounds, *part);
        }
    }
    return bounds;
}

bool DisplayObjectContainer::hitsContent(const Point& local, const Point& global) const {
    return hitsOwnContent(local) || std::any_of(children_.begin(), children_.end(), [&](const auto& child) {
               return child->hitsShape(local, global);
           });
}

std::shared_ptr<InteractiveObject> DisplayObjectContainer::pointerTarget(const Point& local,
                                                                         const Point& global) {
    if (!mouseChildren_) {
        // The children's shapes still count here, but a hit on them is credited to this node.
        return selfIf(hitsContent(local, global));
    }
    // No handler runs while the pointer is resolved, so the list cannot change under the walk.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (auto target = childTarget(**child, local, global)) {
            return target;
        }
    }
    return selfIf(hitsOwnContent(local));
}

void DisplayObjectContainer::insert(const std::shared_ptr<DisplayObject>& child, int index) {
    requireInsertable(child, index);
    if (holds(*child)) {
        // The index may equal numChildren(), but a child already here adds no slot: with three
        // children, addChild passes 3 and the node goes to 2, the top.
        move(indexOf("addChildAt", *child), static_cast<std::size_t>(std::min(index, numChildren() - 1)));
        return;
    }
    if (const auto previous = child->parent()) {
        previous->remove(child);
        // Handlers of the removal may have given the child a new parent. Going on would leave it
        // in two lists with one parent link.
        if (child->parent()) {
            throw std::logic_error(where("addChildAt", *this) + "a handler put \"" + child->name() +
                                   "\" back into a container while it was being moved here");
        }
        // Those handlers may have changed this container too.
        requireInsertable(child, index);
    }
    // The parent link and the list entry are set together, before any event, because holds() reads
    // only the link while lookups read the list.
    child->parent_ = self<DisplayObjectContainer>();
    children_.insert(children_.begin() + index, child);
    subtreeChanged();
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    child->announceStage(nullptr);
}

void DisplayObjectContainer::remove(const std::shared_ptr<DisplayObject>& child) {
    if (!child || !holds(*child)) {
        throw std::invalid_argument(where("removeChild", *this) +
                                    (child ? "\"" + child->name() + "\" is not one of its children"
                                           : std::string("the node is null")));
    }
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    // Each step is told while the child is still here; a handler that moved it away has done the rest.
    if (holds(*child)) {
        child->announceStage(this);
    }
    if (holds(*child)) {
        // Looked for from the top, where most removals happen, so that emptying a container from the
        // top is linear in its children.
        children_.erase(std::next(std::find(children_.rbegin(), children_.rend(), child)).base());
        child->parent_.reset();
        subtreeChanged();
        // Handlers of the removal may have added nodes to the child's subtree while it was on the stage.
        child->announceStage(nullptr);
    }
}

void DisplayObjectContainer::collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& into) {
    // The node itself goes in before its children, which gives the parents-first order.
    DisplayObject::collectSubtree(into);
    for (const auto& child : children_) {
        child->collectSubtree(into);
    }
}

void DisplayObjectContainer::requireInsertable(const std::shared_ptr<DisplayObject>& child, int index) const {
    if (!child) {
        throw std::invalid_argument(where("addChildAt", *this) + "the node is null");
    }
    if (std::dynamic_pointer_cast<const Stage>(child)) {
        throw std::invalid_argument(where("addChildAt", *this) + "a stage is the root of its tree");
    }
    // Also true when the child is this container, so one test refuses both self-insertion and a
    // cycle.
    if (isWithin(*child)) {
        throw std::invalid_argument(where("addChildAt", *this) + "\"" + child->name() +
                                    "\" cannot be added to itself or to one of its descendants");
    }
    // The upper end is allowed here, unlike in requireIndex, since inserting at numChildren()
    // appends.
    if (index < 0 || index > numChildren()) {
        throw std::out_of_range(where("addChildAt", *this) + "index " + std::to_string(index) +
                                " is not within 0.." + std::to_string(numChildren()));
    }
}

void DisplayObjectContainer::requireIndex(const char* operation, int index) const {
    if (index < 0 || index >= numChildren()) {
        throw std::out_of_range(where(operation, *this) + "index " + std::to_string(index) +
                                " is out of range for its " + std::to_string(numChildren()) + " children");
    }
}

std::size_t DisplayObjectContainer::indexOf(const char* operation, const DisplayObject& child) const {
    // Matches by address, so children that share a name are told apart.
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&child](const auto& held) { return held.get() == &child; });
    if (found == children_.end()) {
        throw std::invalid_argument(where(operation, *this) + "\"" + child.name() +
                                    "\" is not one of its children");
    }
    return static_cast<std::size_t>(found - children_.begin());
}

// Rotates just the span between the two places. In A, B, C, D, moving 0 to 2 gives B, C, A, D, and
// moving 3 to 1 gives A, D, B, C. Equal indices change nothing but the stamp.
void DisplayObjectContainer::move(std::size_t from, std::size_t to) {
    const auto first = children_.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    subtreeChanged();
}

void DisplayObjectContainer::forEachDrawnChild(const std::function<void(const DisplayObject&)>& visit) const {
    // Hidden children and masks are passed too. This walks the live list, so the visitor must not
    // add or remove children.
    for (const auto& child : children_) {
        visit(*child);
    }
}

std::shared_ptr<InteractiveObject> DisplayObjectContainer::childTarget(DisplayObject& child,
                                                                       const Point& local,
                                                                       const Point& global) {
    if (!child.visible() || child.isMask() || !child.maskAdmits(global)) {
        return nullptr;
    }
    // None means the child is scaled to nothing, so no point can fall on it.
    const auto childLocal = child.fromParent(local);
    if (!childLocal) {
        return nullptr;
    }
    if (auto* interactive = dynamic_cast<InteractiveObject*>(&child)) {
        return interactive->pointerTarget(*childLocal, global);
    }
    // Content that takes no input of its own stands for this node.
    return selfIf(child.hitsContent(*childLocal, global));
}

}  // namespace platform::display
