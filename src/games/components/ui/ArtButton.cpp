/*
 * Turns a clip into a push button by switching its named frames and by connecting input listeners
 * when it is enabled. Enabling and deactivating follow the same path: frame first, then labels,
 * then the clip's mouse flag and the connections. The connected handlers change the frame, and a
 * release of pointer or shortcut key ends in the callback. Once disposal has dropped the clip, the
 * state changes do nothing.
 */
#include "games/components/ui/ArtButton.hpp"

#include <stdexcept>
#include <utility>

#include "games/framework/CorvidReference.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace brx::corvid::games::components::ui {

using platform::display::KeyboardEvent;
using platform::display::MouseEvent;

namespace {

constexpr std::string_view LABEL_CONTAINER = "labelContainer";
constexpr std::string_view LABEL = "label";
// The plain container type a hit area must be, as the failure text names it.
constexpr std::string_view HIT_AREA_TYPE = "Sprite";

}  // namespace

ArtButton::ArtButton(std::shared_ptr<platform::display::MovieClip> clip, Callback callback, bool active,
                     std::optional<std::string> hitAreaName, int shortcut)
    : _target(std::move(clip)),
      _callback(std::move(callback)),
      hitAreaName_(std::move(hitAreaName)),
      shortcut_(shortcut) {
    setClassDescription("brx.corvid.games.components.ui.ArtButton");
    // Tests the member because the parameter has already been moved from, and does so before the
    // first use of the clip below.
    if (!_target) {
        throw std::invalid_argument("An ArtButton needs a clip");
    }
    labels_.setName(_target->name());
    // One unit for the pointer. A release that ends here counts whatever was pressed first, as the
    // input router sends "mouseUp" where a release ends: a finger can slide along a row of buttons.
    _target->setMouseChildren(false);
    _target->setButtonMode(true);
    _target->setUseHandCursor(true);
    if (hitAreaName_) {
        setUpHitArea(*hitAreaName_);
    }
    // Virtual calls made in a constructor run ArtButton's own versions, so a derived class that
    // overrides enable or disable must do its additional set-up in its own constructor.
    if (active) {
        enable();
    } else {
        disable();
    }
}

void ArtButton::setUpHitArea(const std::string& name) {
    // The cast of a null pointer is null, so a missing child and a child of another type both end
    // in the failure below.
    auto area = std::dynamic_pointer_cast<platform::display::Sprite>(_target->getChildByName(name));
    if (!area) {
        throw std::runtime_error("Error in finding [" + name + "]. Missing hitArea in art of type " +
                                 std::string(HIT_AREA_TYPE) + " in [" + _target->name() + "].");
    }
    _target->setHitArea(area);
    // The area only lends its shape: the listeners are connected to the clip, not to this child.
    area->setMouseEnabled(false);
}

void ArtButton::enable() {
    if (!_target) {
        return;
    }
    enabled_ = true;
    showFrame(BUTTON_ACTIVE_FRAME);
    // Written after the frame change, since the text fields of a timeline clip can differ from
    // frame to frame.
    applyTranslatedLabels();
    _target->setMouseEnabled(true);
    listenToPointer();
    // A button without a shortcut skips this, so it can be enabled while the host's frame is on no
    // stage.
    if (hasShortcut()) {
        listenToKeys();
    }
}

void ArtButton::disable() {
    deactivate(BUTTON_DISABLE_FRAME);
}

void ArtButton::deactivate(std::string_view frame) {
    if (!_target) {
        return;
    }
    enabled_ = false;
    showFrame(frame);
    applyTranslatedLabels();
    _target->setMouseEnabled(false);
    stopListeningToPointer();
    stopListeningToKeys();
}

void ArtButton::hide(bool hidden) {
    if (!hidden) {
        enable();
        return;
    }
    disable();
    // Disabling has already shown "Inactive" and ended the listening, so only the picture changes
    // here. The clip is tested again because disable() returns quietly without one.
    if (_target && _target->hasLabel(BUTTON_HIDDEN_FRAME)) {
        showFrame(BUTTON_HIDDEN_FRAME);
    }
}

std::string ArtButton::text() const {
    return labelField().text();
}

void ArtButton::setText(std::string_view text) {
    labelField().setText(std::string(text));
}

// Looks the field up on every call, a null at one step passing on to the next, so a disposed
// button throws like one whose art lacks the field. The clip's tree owns the field: use the
// reference at once and don't keep it.
platform::display::TextField& ArtButton::labelField() const {
    const auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        _target ? _target->getChildByName(LABEL_CONTAINER) : nullptr);
    const auto field = std::dynamic_pointer_cast<platform::display::TextField>(
        holder ? holder->getChildByName(LABEL) : nullptr);
    if (!field) {
        throw std::runtime_error(toString() + " has no text field " + std::string(LABEL_CONTAINER) + "." +
                                 std::string(LABEL));
    }
    return *field;
}

void ArtButton::dispose() {
    // Must come before the clip is dropped: without a clip, disable() returns early and would
    // leave the connections in place.
    disable();
    _target.reset();
    BaseClass::dispose();
}

void ArtButton::setTranslatedLabel(std::string_view labelName, std::string_view text) {
    labels_.setTranslatedLabel(labelName, text);
}

void ArtButton::applyTranslatedLabels() {
    if (_target) {
        labels_.applyLabels(*_target);
    }
}

// A held key that repeats only shows the same frame again, since the callback waits for the key to
// come up.
void ArtButton::onKeyDown(platform::events::Event& event) {
    if (isShortcut(event)) {
        showFrame(BUTTON_DOWN_FRAME);
        applyTranslatedLabels();
    }
}

void ArtButton::onKeyUp(platform::events::Event& event) {
    if (isShortcut(event)) {
        showFrame(BUTTON_ACTIVE_FRAME);
        applyTranslatedLabels();
        if (_callback) {
            _callback();
        }
    }
}

void ArtButton::onLeave(platform::events::Event&) {
    showFrame(BUTTON_ACTIVE_FRAME);
}

void ArtButton::onPress(platform::events::Event&) {
    showFrame(BUTTON_DOWN_FRAME);
}

void ArtButton::onRelease(platform::events::Event&) {
    // The frame changes before the callback runs, so a callback that disables the button leaves it
    // on "Inactive" instead of having "Active" shown over it.
    showFrame(BUTTON_ACTIVE_FRAME);
    // Calling an empty std::function throws, and the constructor's default callback is empty.
    if (_callback) {
        _callback();
    }
}

void ArtButton::showFrame(std::string_view label) {
    if (_target) {
        _target->gotoAndStop(label);
    }
}

void ArtButton::listenToPointer() {
    // Enabling twice must not connect twice, or one release would run the callback two times.
    if (!pointer_.empty()) {
        return;
    }
    // The lambdas call virtual handlers, so a derived class changes the reaction by overriding
    // them, without connecting anything itself.
    pointer_.add(
        _target->connect(MouseEvent::MOUSE_DOWN, [this](platform::events::Event& e) { onPress(e); }));
    pointer_.add(_target->connect(MouseEvent::ROLL_OUT, [this](platform::events::Event& e) { onLeave(e); }));
    pointer_.add(
        _target->connect(MouseEvent::MOUSE_UP, [this](platform::events::Event& e) { onRelease(e); }));
}

void ArtButton::stopListeningToPointer() {
    pointer_.clear();
}

void ArtButton::listenToKeys() {
    if (!keys_.empty()) {
        return;
    }
    const auto frame = framework::CorvidReference::corvid().frame();
    const auto stage = frame ? frame->stage() : nullptr;
    if (!stage) {
        throw std::runtime_error("The host's frame is on no stage, so the shortcut key of [" +
                                 _target->name() + "] cannot be heard");
    }
    keys_.add(stage->connect(KeyboardEvent::KEY_DOWN, [this](platform::events::Event& e) { onKeyDown(e); }));
    keys_.add(stage->connect(KeyboardEvent::KEY_UP, [this](platform::events::Event& e) { onKeyUp(e); }));
}

void ArtButton::stopListeningToKeys() {
    keys_.clear();
}

bool ArtButton::isShortcut(const platform::events::Event& event) const {
    const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
    // Compared as signed 64-bit values, so a shortcut of -1 equals no key code of 0 or more.
    return key && static_cast<std::int64_t>(key->keyCode) == shortcut_;
}

}  // namespace brx::corvid::games::components::ui
