#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/styles/StyleManager.hpp"

namespace sim::styles {

// The few values of the applied styles that the stand-in lobby draws its game choice from: the
// palette of its bars, buttons and header, the casino logo and the five tab-bar icons. Read from
// the style manager when the choice opens; what no declaration sets keeps the plain look of an
// unstyled lobby (and no pictures).
struct LobbyLook {
    struct Tab {
        std::string label;
        std::shared_ptr<platform::display::BitmapData> up;
        std::shared_ptr<platform::display::BitmapData> down;
    };

    std::string fontFamily = "DejaVu Sans";
    std::uint32_t viewBackground = 0xFFFFFF;
    std::uint32_t actionBar = 0x606060;
    std::uint32_t actionBarText = 0xFFFFFF;
    std::uint32_t tabStrip = 0x606060;
    std::uint32_t button = 0xD0D0D0;
    std::uint32_t buttonText = 0x000000;
    std::uint32_t positive = 0xD0D0D0;
    std::uint32_t positiveText = 0x000000;
    // Surfaces and their text: the modal body's lower colour, the field titles.
    std::uint32_t panel = 0xECECEC;
    std::uint32_t text = 0x222222;
    std::uint32_t caution = 0xD0D0D0;
    std::uint32_t headerStart = 0x808080;
    std::uint32_t headerEnd = 0x606060;
    std::uint32_t tabText = 0xA7A7A7;
    std::uint32_t tabTextSelected = 0xFFFFFF;
    std::shared_ptr<platform::display::BitmapData> logo;
    std::vector<Tab> tabs;

    static LobbyLook read(const platform::ui::styles::StyleManager& manager);
};

// The choice's top bar, `width` wide: the action bar's colour with the logo at its left (or the
// title when there is no logo).
std::shared_ptr<platform::display::Sprite> makeActionBar(const LobbyLook& look, double width,
                                                         const std::string& title);

// The tab bar, `width` wide: each tab's icon and label, the tab at `selected` with its down icon.
std::shared_ptr<platform::display::Sprite> makeTabBar(const LobbyLook& look, double width,
                                                      std::size_t selected);

}  // namespace sim::styles
