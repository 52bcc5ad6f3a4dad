#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Graphics.hpp"

namespace platform::display {

// A container with a vector drawing of its own, under its children.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() : graphics_(this) {}
    static std::shared_ptr<Sprite> create() { return std::make_shared<Sprite>(); }

    Graphics& graphics() noexcept { return graphics_; }
    const Graphics& graphics() const noexcept { return graphics_; }

    // Another sprite whose shape takes the pointer for this one and all of its children; it need not be
    // visible, and takes no pointer input itself. A hit area serves one sprite: given to another, it
    // leaves the first. A sprite cannot be its own hit area (std::invalid_argument).
    std::shared_ptr<Sprite> hitArea() const noexcept { return hitArea_; }
    void setHitArea(std::shared_ptr<Sprite> area);
    bool isHitArea() const noexcept { return !hitAreaOf_.expired(); }

    // For the input layer: whether the sprite acts as a button, and shows the hand cursor as one.
    bool buttonMode() const noexcept { return buttonMode_; }
    void setButtonMode(bool enabled) noexcept { buttonMode_ = enabled; }
    bool useHandCursor() const noexcept { return useHandCursor_; }
    void setUseHandCursor(bool enabled) noexcept { useHandCursor_ = enabled; }

protected:
    std::optional<Rectangle> ownBounds(Extent extent) const override { return graphics_.bounds(extent); }
    bool hitsOwnContent(const Point& local) const override { return graphics_.hitTest(local); }
    PaintExtent ownPaintExtent() const override { return graphics_.paintExtent(); }
    std::shared_ptr<InteractiveObject> pointerTarget(const Point& local, const Point& global) override;

private:
    Graphics graphics_;
    std::shared_ptr<Sprite> hitArea_;
    std::weak_ptr<Sprite> hitAreaOf_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

}  // namespace platform::display
