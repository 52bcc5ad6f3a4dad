/*
 * Turns applied styles into a plain set of colours and pictures, and draws the lobby's two bars
 * from that set. `LobbyLook::read` does all the style lookups and PNG decoding at once;
 * `makeActionBar` and `makeTabBar` then work from the look alone and never ask the style manager.
 * A style change therefore shows only after a new read and newly made bars. Values that are absent
 * or of another type leave the defaults of the look in place.
 */
#include "sim/styles/LobbyLook.hpp"

#include <algorithm>
#include <cstring>
#include <variant>

#include "platform/art/PngDecoder.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/styles/Selector.hpp"

namespace sim::styles {

namespace {

using platform::ui::styles::Colour;
using platform::ui::styles::ImageReference;
using platform::ui::styles::StyleManager;
using platform::ui::styles::StyleValue;

constexpr const char* actionBarKey = "platform.ui.ActionBar";
constexpr const char* viewKey = "platform.ui.View";
constexpr const char* buttonKey = "platform.ui.Button";
constexpr const char* tabStripKey = "pocketforge.lobby.TabStrip";
constexpr const char* modalHeaderKey = "pocketforge.lobby.ModalLoginSkin";
constexpr const char* navButtonKey = "pocketforge.lobby.NavButtonSkin";

// Writes to `into` only when the key itself declares the property and the value is a colour.
// Otherwise the caller's default stands, so `into` must already hold one.
void readColour(const StyleManager& manager, const std::string& key, const char* property,
                std::uint32_t& into) {
    if (const StyleValue* value = manager.local(key, property)) {
        if (const auto* colour = std::get_if<Colour>(value)) {
            into = colour->rgb;
        }
    }
}

// The reference must not be empty, as it is dereferenced at once; `readPicture` checks that.
std::shared_ptr<platform::display::BitmapData> decoded(const ImageReference& image) {
    const auto pixels = platform::art::PngDecoder::decode(image->png());
    auto bitmap = std::make_shared<platform::display::BitmapData>(static_cast<int>(pixels.width),
                                                                  static_cast<int>(pixels.height), true, 0);
    // Copied row by row because the bitmap's rows may be padded. The stride counts bytes, the
    // source offset pixels: at a width of 3 and a stride of 16, row 2 is read from pixel 6 and
    // written at byte 32, 12 bytes long. The casts make the products `size_t`, so they are not
    // computed in 32 bits.
    for (std::uint32_t row = 0; row < pixels.height; ++row) {
        std::memcpy(reinterpret_cast<unsigned char*>(bitmap->data()) + std::size_t(row) * bitmap->stride(),
                    pixels.pixels.data() + std::size_t(row) * pixels.width,
                    pixels.width * sizeof(std::uint32_t));
    }
    return bitmap;
}

// Null stands for no declaration, a value that is not an image, or an empty image reference.
// Callers take it as "no picture" and need not tell these apart.
std::shared_ptr<platform::display::BitmapData> readPicture(const StyleManager& manager,
                                                           const std::string& key, const char* property) {
    if (const StyleValue* value = manager.local(key, property)) {
        if (const auto* image = std::get_if<ImageReference>(value); image && *image) {
            return decoded(*image);
        }
    }
    return nullptr;
}

// The callers place the field by its measured width and height, so font, size, weight and text are
// all set before it is returned.
std::shared_ptr<platform::display::TextField> label(const LobbyLook& look, const std::string& text,
                                                    double size, std::uint32_t colour, bool bold) {
    auto field = platform::display::TextField::create();
    platform::display::TextFormat format;
    format.font = look.fontFamily;
    format.size = size;
    format.color = colour;
    format.bold = bold;
    field->setDefaultTextFormat(format);
    field->setAutoSize(platform::display::TextFieldAutoSize::left);
    field->setSelectable(false);
    field->setText(text);
    return field;
}

}  // namespace

LobbyLook LobbyLook::read(const StyleManager& manager) {
    LobbyLook look;
    // The one value looked up through `inherited`; colours and pictures must be declared on their
    // own key.
    if (const StyleValue* family = manager.inherited("fontFamily")) {
        if (const auto* text = std::get_if<std::string>(family)) {
            look.fontFamily = *text;
        }
    }
    readColour(manager, viewKey, "backgroundColor", look.viewBackground);
    readColour(manager, actionBarKey, "chromeColor", look.actionBar);
    readColour(manager, actionBarKey, "color", look.actionBarText);
    readColour(manager, tabStripKey, "tabBackground", look.tabStrip);
    readColour(manager, buttonKey, "chromeColor", look.button);
    readColour(manager, buttonKey, "color", look.buttonText);
    // A variant's key is the button's key with the class appended, here
    // "platform.ui.Button.Positive". If it is not declared, the look's own default stays, not the
    // colour just read for the plain button.
    readColour(manager, std::string(buttonKey) + ".Positive", "chromeColor", look.positive);
    readColour(manager, std::string(buttonKey) + ".Positive", "color", look.positiveText);
    readColour(manager, std::string(buttonKey) + ".Caution", "chromeColor", look.caution);
    readColour(manager, modalHeaderKey, "PopUpBGEnd", look.panel);
    readColour(manager, "pocketforge.lobby.LabelDisplaySkin", "title", look.text);
    readColour(manager, modalHeaderKey, "headerContainerGradStart", look.headerStart);
    readColour(manager, modalHeaderKey, "headerContainerGradEnd", look.headerEnd);
    readColour(manager, navButtonKey, "color", look.tabText);
    readColour(manager, std::string(navButtonKey) + ":upAndSelected", "color", look.tabTextSelected);
    look.logo = readPicture(manager, actionBarKey, "casinoLogo");
    // The order here is the order on screen, and the one that the `selected` index of `makeTabBar`
    // counts in.
    const struct {
        const char* styleClass;
        const char* label;
    } tabs[] = {{"GamesButton", "Games"},
                {"BankingButton", "Banking"},
                {"PromosButton", "Promotions"},
                {"HelpButton", "Help"},
                {"OptionsButton", "Options"}};
    for (const auto& tab : tabs) {
        const std::string key = std::string("platform.ui.ButtonBarButton.") + tab.styleClass;
        auto up = readPicture(manager, key, "icon");
        auto down = readPicture(manager, key + ":upAndSelected", "icon");
        // One icon is enough to keep a tab; with neither it is left out and later tabs move up. If
        // only Games and Help have icons, Help has index 1, not 3.
        if (up || down) {
            look.tabs.push_back({tab.label, std::move(up), std::move(down)});
        }
    }
    return look;
}

std::shared_ptr<platform::display::Sprite> makeActionBar(const LobbyLook& look, double width,
                                                         const std::string& title) {
    constexpr double height = 72;
    auto bar = platform::display::Sprite::create();
    bar->graphics().beginFill(look.actionBar);
    bar->graphics().drawRect(0, 0, width, height);
    bar->graphics().endFill();
    // The header's gradient as a thin line under the bar.
    bar->graphics().beginGradientFill(platform::display::GradientType::linear,
                                      {look.headerStart, look.headerEnd}, {1, 1}, {0, 255},
                                      platform::display::Matrix::createGradientBox(width, 4, 0, 0, height));
    // Covers exactly the gradient box set above: full width, 4 high, starting at the bar's lower
    // edge. Change both together, or the colours no longer span the line.
    bar->graphics().drawRect(0, height, width, 4);
    bar->graphics().endFill();
    if (look.logo) {
        auto logo =
            platform::display::Bitmap::create(look.logo, platform::display::PixelSnapping::automatic, true);
        logo->setX(16);
        // Centres the logo on the bar without the line: a logo 40 high is placed at y = 16.
        logo->setY((height - look.logo->height()) / 2);
        bar->addChild(logo);
    } else {
        auto text = label(look, title, 26, look.actionBarText, true);
        text->setX(16);
        text->setY((height - text->height()) / 2);
        bar->addChild(text);
    }
    return bar;
}

// Shares the width equally among the tabs that were read. With 400 units and five tabs each gets
// 80, so the tab at index 2 starts at 160, and an icon 32 wide is placed at 184. If `selected` is
// past the last tab, none is highlighted.
std::shared_ptr<platform::display::Sprite> makeTabBar(const LobbyLook& look, double width,
                                                      std::size_t selected) {
    constexpr double height = 80;
    auto bar = platform::display::Sprite::create();
    bar->graphics().beginFill(look.tabStrip);
    bar->graphics().drawRect(0, 0, width, height);
    bar->graphics().endFill();
    // Without tabs the bare strip is the result; going on would divide the width by zero.
    if (look.tabs.empty()) {
        return bar;
    }
    const double tabWidth = width / static_cast<double>(look.tabs.size());
    for (std::size_t i = 0; i < look.tabs.size(); ++i) {
        const auto& tab = look.tabs[i];
        const bool chosen = i == selected;
        // The selected tab falls back to its up icon when it has no down icon. A tab with only a
        // down icon shows just its label until it is selected.
        const auto& icon = chosen && tab.down ? tab.down : tab.up;
        const double left = tabWidth * static_cast<double>(i);
        if (icon) {
            auto picture =
                platform::display::Bitmap::create(icon, platform::display::PixelSnapping::automatic, true);
            picture->setX(left + (tabWidth - icon->width()) / 2);
            picture->setY(6);
            bar->addChild(picture);
        }
        // The selected label is bold and thus may be wider, so it is centred by the width measured
        // after formatting.
        auto text = label(look, tab.label, 14, chosen ? look.tabTextSelected : look.tabText, chosen);
        text->setX(left + (tabWidth - text->width()) / 2);
        text->setY(56);
        bar->addChild(text);
    }
    return bar;
}

}  // namespace sim::styles
