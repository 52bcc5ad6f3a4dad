#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace sim::launcher {

// Colours and type of the stand-in lobby: one place for a style to change them.
struct ChoiceLook {
    std::uint32_t background = 0x0E2A24;
    std::uint32_t panel = 0x173D35;
    std::uint32_t button = 0xC9A227;
    std::uint32_t buttonText = 0x1A1408;
    std::uint32_t disabledButton = 0x4A5A55;
    std::uint32_t disabledText = 0xA8B5B0;
    std::uint32_t title = 0xF3E3B0;
    std::uint32_t text = 0xD8E6E0;
    std::string font = "DejaVu Sans";
};

// The stand-in lobby's one view: a title, what the launcher found (cache current or stale, which
// build of the bootstrap runs), a line of news, and a column of buttons. Each button is a node
// named "choice_" and its key, so that a script can find and tap it.
class GameChoiceView : public platform::display::Sprite {
public:
    struct Button {
        std::string key;
        std::string label;
        // None: shown, but it does nothing.
        std::function<void()> action;
    };

    GameChoiceView(ChoiceLook look, double width, double height);
    // A node adds its children once it is shared: made and built here.
    static std::shared_ptr<GameChoiceView> create(ChoiceLook look, double width, double height);

    void setStatus(const std::vector<std::string>& lines);
    void setNews(const std::string& line);
    void setButtons(const std::vector<Button>& buttons);

private:
    void build();
    std::shared_ptr<platform::display::TextField> text(const std::string& value, double size, std::uint32_t colour,
                                                       bool bold = false);

    ChoiceLook look_;
    double width_;
    double height_;
    std::shared_ptr<platform::display::Sprite> status_;
    std::shared_ptr<platform::display::TextField> news_;
    std::shared_ptr<platform::display::Sprite> buttons_;
};

}  // namespace sim::launcher
