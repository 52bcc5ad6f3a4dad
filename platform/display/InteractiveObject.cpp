/*
 * Lets a node claim a pointer only when its content is hit and mouseEnabled_ is on; otherwise the
 * answer is null.
 */
#include "platform/display/InteractiveObject.hpp"

namespace platform::display {

std::shared_ptr<InteractiveObject> InteractiveObject::pointerTarget(const Point& local, const Point& global) {
    return selfIf(hitsContent(local, global));
}

std::shared_ptr<InteractiveObject> InteractiveObject::selfIf(bool hit) {
    return hit && mouseEnabled_ ? self<InteractiveObject>() : nullptr;
}

}  // namespace platform::display
