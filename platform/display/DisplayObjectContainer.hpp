#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/InteractiveObject.hpp"

namespace platform::display {

// A node with children, drawn in order: the last child is on top.
//
// Adding a node that has a parent moves it: it is removed from there first ("removed",
// "removedFromStage"), then added here ("added", "addedToStage"). Adding a child that is already here
// only moves it to the new index, without events. Handlers of those events may change the tree; the
// operations check again afterwards and leave alone what a handler has already moved.
//
// Errors: a bad index is a std::out_of_range; a null node, a node that is not a child where a child
// is needed, or adding a node to itself or to one of its descendants is a std::invalid_argument.
class DisplayObjectContainer : public InteractiveObject {
public:
    int numChildren() const noexcept { return static_cast<int>(children_.size()); }
    // A copy, safe to walk while the tree changes.
    std::vector<std::shared_ptr<DisplayObject>> children() const { return children_; }

    template <std::derived_from<DisplayObject> T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        insert(child, numChildren());
        return child;
    }
    // 0..numChildren().
    template <std::derived_from<DisplayObject> T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        insert(child, index);
        return child;
    }
    template <std::derived_from<DisplayObject> T>
    std::shared_ptr<T> removeChild(std::shared_ptr<T> child) {
        remove(child);
        return child;
    }
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    // The children from `begin` to `end`, both included; by default all of them.
    void removeChildren(int begin = 0, int end = std::numeric_limits<int>::max());

    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first child of that name, or null.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject& child) const;
    // Moves a child to `index` (0..numChildren() - 1), the others keeping their order.
    void setChildIndex(const DisplayObject& child, int index);
    void swapChildren(const DisplayObject& first, const DisplayObject& second);
    void swapChildrenAt(int first, int second);
    // True for this node and its descendants; false for null.
    bool contains(const DisplayObject* node) const noexcept;

    // Whether the children take pointer input. When they do not, a pointer on any of them goes to this
    // node instead.
    bool mouseChildren() const noexcept { return mouseChildren_; }
    void setMouseChildren(bool enabled) noexcept { mouseChildren_ = enabled; }

    void forEachDrawnChild(const std::function<void(const DisplayObject&)>& visit) const override;

protected:
    DisplayObjectContainer() = default;

    std::optional<Rectangle> boundsUnder(const Matrix& toTarget, Extent extent) const override;
    bool hitsContent(const Point& local, const Point& global) const override;
    // The topmost visible child that takes the pointer, then this node's own drawing.
    std::shared_ptr<InteractiveObject> pointerTarget(const Point& local, const Point& global) override;

private:
    void insert(const std::shared_ptr<DisplayObject>& child, int index);
    void remove(const std::shared_ptr<DisplayObject>& child);
    void collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& into) override;
    void requireInsertable(const std::shared_ptr<DisplayObject>& child, int index) const;
    void requireIndex(const char* operation, int index) const;
    std::size_t indexOf(const char* operation, const DisplayObject& child) const;
    bool holds(const DisplayObject& child) const noexcept { return child.parent_.lock().get() == this; }
    void move(std::size_t from, std::size_t to);
    // The child under a point of this node's space, for pointerTarget; null when there is none.
    std::shared_ptr<InteractiveObject> childTarget(DisplayObject& child, const Point& local,
                                                   const Point& global);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

}  // namespace platform::display
