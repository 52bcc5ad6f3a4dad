#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/base/BaseClass.hpp"
#include "games/components/ui/TranslatedLabelContainer.hpp"
#include "games/interfaces/ITranslatedComponent.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/events/Event.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace brx::corvid::games::components::ui {

// A clip from an art package that acts as a button: its frames "Active", "Inactive", "Depressed"
// and "Hidden" show its state, a release runs its callback, and an optional key of the host's frame
// presses it too. Its label texts are written into the clip whenever it is enabled or disabled and
// when its key presses it.
//
// The pointer is heard only while enabled, and so is the key: a button made inactive starts
// disabled and answers neither.
class ArtButton : public base::BaseClass, public interfaces::ITranslatedComponent {
public:
    static constexpr std::string_view BUTTON_ACTIVE_FRAME = "Active";
    static constexpr std::string_view BUTTON_DISABLE_FRAME = "Inactive";
    static constexpr std::string_view BUTTON_DOWN_FRAME = "Depressed";
    static constexpr std::string_view BUTTON_HIDDEN_FRAME = "Hidden";
    static constexpr int NO_SHORTCUT = -1;

    using Callback = std::function<void()>;

    // A hit-area name names the clip's child, a plain container, that takes the pointer for it; a
    // missing child, or one of another type, fails with "Error in finding [name]. Missing hitArea in
    // art of type Sprite in [clip]." A shortcut of 0 or more is a key code heard on the stage of the
    // host's frame.
    explicit ArtButton(std::shared_ptr<platform::display::MovieClip> clip, Callback callback = {},
                       bool active = true, std::optional<std::string> hitAreaName = std::nullopt,
                       int shortcut = NO_SHORTCUT);
    ~ArtButton() override = default;

    ArtButton(const ArtButton&) = delete;
    ArtButton& operator=(const ArtButton&) = delete;

    virtual void enable();
    virtual void disable();
    // True disables and shows "Hidden" (a clip without that frame stays on "Inactive"); false enables.
    virtual void hide(bool hidden = false);

    const std::shared_ptr<platform::display::MovieClip>& target() const noexcept { return _target; }
    bool enabled() const noexcept { return enabled_; }
    // The text of the field "label" in the clip's child "labelContainer".
    std::string text() const;
    void setText(std::string_view text);

    // Disables, forgets the clip, then the base disposal.
    void dispose() override;

    void setTranslatedLabel(std::string_view labelName, std::string_view text) override;
    void applyTranslatedLabels() override;

protected:
    virtual void onKeyDown(platform::events::Event& event);
    virtual void onKeyUp(platform::events::Event& event);
    virtual void onLeave(platform::events::Event& event);
    virtual void onPress(platform::events::Event& event);
    virtual void onRelease(platform::events::Event& event);

    void showFrame(std::string_view label);
    // Disabling that shows the given frame: labels applied, pointer and key no longer heard.
    void deactivate(std::string_view frame);
    bool hasShortcut() const noexcept { return shortcut_ >= 0; }

    std::shared_ptr<platform::display::MovieClip> _target;
    Callback _callback;

private:
    void setUpHitArea(const std::string& name);
    void listenToPointer();
    void stopListeningToPointer();
    void listenToKeys();
    void stopListeningToKeys();
    bool isShortcut(const platform::events::Event& event) const;
    platform::display::TextField& labelField() const;

    std::optional<std::string> hitAreaName_;
    int shortcut_;
    TranslatedLabelContainer labels_;
    bool enabled_ = false;
    // Heard while enabled: the clip's pointer events, and the shortcut on the host frame's stage.
    platform::lang::ConnectionList pointer_;
    platform::lang::ConnectionList keys_;
};

}  // namespace brx::corvid::games::components::ui
