#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/InteractiveObject.hpp"

namespace platform::display {

// Which of its states a button shows.
enum class ButtonState : std::uint8_t { up, over, down };

// A button that shows one of three display nodes, its states: up, over while the pointer is over it,
// down while the pointer is pressed over it. A fourth node, never shown, is the area that takes the
// pointer. Any of them may be null, and one node may serve as several states.
//
// The state follows the pointer events the input layer dispatches to the button: "rollOver" and
// "rollOut", "mouseDown" and "mouseUp", and their touch counterparts. A press lasts until a release on
// the button, or until the pointer rolls over or off it with the mouse button up (it was let go
// elsewhere); it survives the pointer leaving while held, so that coming back shows down again.
// Tracked as a menu, the button also takes a press that began elsewhere when the pointer rolls over it
// held down. A disabled button shows up and takes no press.
//
// The states are not children: the button is no container, and a state's parent() stays null. Each
// state's transform is relative to the button. The rasteriser draws shownState() under the button's
// transform; the bounds are the shown state's, and the pointer hits the hit state's shape alone.
class SimpleButton : public InteractiveObject {
public:
    // A node that sits in a container is taken out of it. The button itself or a container holding
    // it cannot be a state (std::invalid_argument).
    explicit SimpleButton(std::shared_ptr<DisplayObject> upState = nullptr,
                          std::shared_ptr<DisplayObject> overState = nullptr,
                          std::shared_ptr<DisplayObject> downState = nullptr,
                          std::shared_ptr<DisplayObject> hitTestState = nullptr);
    static std::shared_ptr<SimpleButton> create(std::shared_ptr<DisplayObject> upState = nullptr,
                                                std::shared_ptr<DisplayObject> overState = nullptr,
                                                std::shared_ptr<DisplayObject> downState = nullptr,
                                                std::shared_ptr<DisplayObject> hitTestState = nullptr);

    const std::shared_ptr<DisplayObject>& upState() const noexcept { return upState_; }
    void setUpState(std::shared_ptr<DisplayObject> state);
    const std::shared_ptr<DisplayObject>& overState() const noexcept { return overState_; }
    void setOverState(std::shared_ptr<DisplayObject> state);
    const std::shared_ptr<DisplayObject>& downState() const noexcept { return downState_; }
    void setDownState(std::shared_ptr<DisplayObject> state);
    const std::shared_ptr<DisplayObject>& hitTestState() const noexcept { return hitTestState_; }
    void setHitTestState(std::shared_ptr<DisplayObject> state);

    bool enabled() const noexcept { return enabled_; }
    // Disabling ends a press.
    void setEnabled(bool enabled) noexcept;
    // For the input layer: whether the pointer shows the hand cursor over the button.
    bool useHandCursor() const noexcept { return useHandCursor_; }
    void setUseHandCursor(bool enabled) noexcept { useHandCursor_ = enabled; }
    bool trackAsMenu() const noexcept { return trackAsMenu_; }
    void setTrackAsMenu(bool enabled) noexcept { trackAsMenu_ = enabled; }

    ButtonState currentState() const noexcept;
    // The node for currentState(), null when that state has none.
    const std::shared_ptr<DisplayObject>& shownState() const noexcept;

    // A change inside a state node is not seen by the button: states are art that stays as given.
    void forEachDrawnChild(const std::function<void(const DisplayObject&)>& visit) const override;

protected:
    std::optional<Rectangle> boundsUnder(const Matrix& toTarget, Extent extent) const override;
    bool hitsContent(const Point& local, const Point& global) const override;

private:
    void setState(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> state);
    void onRollOver(events::Event& event);
    void onRollOut(events::Event& event);
    void onPress(events::Event& event);
    void onRelease(events::Event& event);
    // Stamps a change when another state shows than `before`.
    void shownStateMayHaveChanged(const DisplayObject* before) noexcept;

    std::shared_ptr<DisplayObject> upState_;
    std::shared_ptr<DisplayObject> overState_;
    std::shared_ptr<DisplayObject> downState_;
    std::shared_ptr<DisplayObject> hitTestState_;
    bool enabled_ = true;
    bool useHandCursor_ = true;
    bool trackAsMenu_ = false;
    bool pointerOver_ = false;
    bool pressed_ = false;
};

}  // namespace platform::display
