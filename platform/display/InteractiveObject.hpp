#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"

namespace platform::display {

// A node that can receive pointer input and key focus. Other nodes (shapes, bitmaps) take no input of
// their own: a pointer on them goes to their nearest interactive ancestor.
class InteractiveObject : public DisplayObject {
public:
    // Whether the node itself takes pointer input. When it does not, a pointer on its own content goes
    // through to whatever lies below; its children are not affected.
    bool mouseEnabled() const noexcept { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) noexcept { mouseEnabled_ = enabled; }

protected:
    InteractiveObject() = default;

    // The node that takes a pointer at this point (given in this node's space and in the root's), this
    // node or a descendant, or null to let the pointer through. The caller has checked that the node
    // is visible, no mask and inside its own mask.
    virtual std::shared_ptr<InteractiveObject> pointerTarget(const Point& local, const Point& global);

    // This node when it takes pointer input and `hit`, else null.
    std::shared_ptr<InteractiveObject> selfIf(bool hit);

private:
    friend class DisplayObjectContainer;

    bool mouseEnabled_ = true;
};

}  // namespace platform::display
