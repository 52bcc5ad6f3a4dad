#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/base/BaseEventDispatcherClass.hpp"
#include "games/components/ui/TranslatedLabelContainer.hpp"
#include "games/interfaces/ITranslatedComponent.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Point.hpp"
#include "platform/events/Event.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace brx::corvid::games::components::ui {

// A check box of the options page: its art shows "Active" when checked and "Inactive" when not (the
// other way round when inverted). Every change the player makes is stored at once, as "true" or
// "false" under its storage key in the module's bucket (the game-set record's `id`), and announced
// with an OptionUpdateEvent.
class CheckOption : public base::BaseEventDispatcherClass, public interfaces::ITranslatedComponent {
public:
    static constexpr std::string_view CHECKED_FRAME = "Active";
    static constexpr std::string_view UNCHECKED_FRAME = "Inactive";
    static constexpr std::string_view ALL_SOUNDS_OFF = "switchOffAllSounds";
    // Half the reference canvas: the options page's positions are measured from its top left, and
    // its nodes stand that much up and to the left.
    static constexpr double CANVAS_CENTRE_X = 640;
    static constexpr double CANVAS_CENTRE_Y = 400;

    // The page the box puts its art into.
    explicit CheckOption(std::shared_ptr<platform::display::DisplayObjectContainer> container);
    ~CheckOption() override = default;
    CheckOption(const CheckOption&) = delete;
    CheckOption& operator=(const CheckOption&) = delete;

    // Keeps the values, the position shifted onto the reference canvas's centre by (-640, -400),
    // reads the initial state and starts accepting clicks. Nothing stored yet: the default ("true"
    // checks) is stored at once. The all-sounds box of a muted host is checked without storage.
    void setup(std::string name, std::string assetId, double x, double y, std::string defaultValue,
               std::string storageKey, bool invert);

    const std::string& name() const noexcept { return name_; }
    // Whether the box is checked.
    bool enabled() const noexcept { return checked_; }
    bool acceptsClicks() const noexcept { return accepting_; }
    const std::string& storageKey() const noexcept { return storageKey_; }
    const std::shared_ptr<platform::display::MovieClip>& art() const noexcept { return art_; }

    // Accept or refuse clicks; the art does not change.
    void enable() noexcept { accepting_ = true; }
    void disable() noexcept { accepting_ = false; }

    // Makes the art from the asset, shows the state's frame and puts it on the page.
    void show();
    // Ignored while clicks are refused; otherwise shows and stores the state and announces it.
    void setChecked(bool checked);
    // Takes the art off the page and lets go of it.
    void hide();

    void dispose() override;

    void setTranslatedLabel(std::string_view labelName, std::string_view text) override;
    void applyTranslatedLabels() override;

private:
    void onClick(platform::events::Event& event);
    void showState();
    void store() const;

    std::shared_ptr<platform::display::DisplayObjectContainer> container_;
    std::string name_;
    bool checked_ = false;
    bool accepting_ = false;
    std::string default_;
    std::string storageKey_;
    bool invert_ = false;
    std::shared_ptr<platform::display::MovieClip> art_;
    std::string assetId_;
    platform::display::Point position_;
    TranslatedLabelContainer labels_;
    // The shown art's click, ended when it is hidden.
    platform::lang::ConnectionList artConnections_;
};

}  // namespace brx::corvid::games::components::ui
