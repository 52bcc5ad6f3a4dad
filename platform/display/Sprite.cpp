/*
 * Lets a sprite hand its pointer area to another sprite, whose shape then decides alone whether
 * the pointer hits.
 */
#include "platform/display/Sprite.hpp"

#include <stdexcept>

#include "platform/display/ExclusiveLink.hpp"

namespace platform::display {

void Sprite::setHitArea(std::shared_ptr<Sprite> area) {
    if (area.get() == this) {
        throw std::invalid_argument("Sprite::setHitArea: \"" + name() + "\" cannot be its own hit area");
    }
    linkExclusively(*this, &Sprite::hitArea_, &Sprite::hitAreaOf_, std::move(area),
                    std::weak_ptr<Sprite>(self<Sprite>()));
}

std::shared_ptr<InteractiveObject> Sprite::pointerTarget(const Point& local, const Point& global) {
    if (isHitArea()) {
        return nullptr;
    }
    if (hitArea_) {
        // Tested with the global point, since the hit area may sit elsewhere in the tree. The
        // children are not asked, so none of them becomes the target.
        return selfIf(hitArea_->hitTestPoint(global.x, global.y, true));
    }
    return DisplayObjectContainer::pointerTarget(local, global);
}

}  // namespace platform::display
