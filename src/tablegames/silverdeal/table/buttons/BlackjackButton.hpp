#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/components/ui/ArtButton.hpp"
#include "platform/display/Shape.hpp"

namespace brx::corvid::tablegames::silverdeal::table::buttons {

// A console button: hidden rather than greyed when disabled, reporting its id on release, and with
// a dark rounded plate behind its label that grows with the label's text.
class BlackjackButton : public games::components::ui::ArtButton {
public:
    static constexpr double PLATE_HEIGHT = 23;
    static constexpr double PLATE_ALPHA = 0.7;
    static constexpr double PLATE_MARGIN = 4;
    static constexpr double PLATE_CORNER = 10;
    static constexpr std::string_view LABEL_FIELD = "label";

    using Callback = std::function<void(const std::string&)>;

    BlackjackButton(std::string id, std::shared_ptr<platform::display::MovieClip> clip,
                    std::string labelClipName, Callback callback = {}, bool active = true,
                    std::optional<std::string> hitAreaName = std::nullopt, int shortcut = NO_SHORTCUT);

    void disable() override;
    void applyTranslatedLabels() override;

    const std::string& id() const noexcept { return id_; }
    // The plate behind the label, or null.
    const std::shared_ptr<platform::display::Shape>& plate() const noexcept { return plate_; }

    void dispose() override;

protected:
    void onRelease(platform::events::Event& event) override;

private:
    void drawPlate();

    std::string labelClipName_;
    std::string id_;
    Callback clicked_;
    std::shared_ptr<platform::display::Shape> plate_;
};

}  // namespace brx::corvid::tablegames::silverdeal::table::buttons
