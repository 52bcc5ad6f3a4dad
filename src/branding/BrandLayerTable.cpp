/*
 * Builds the brand layer's style table and picture set, both on first use and then shared.
 * classTable() runs buildTable(), which adds selectors with their settings to a TableBuilder in a
 * fixed order and takes the finished table out at the end. Pictures are looked up by name in
 * images(), so building the table also builds the picture set. Small helpers supply the setting
 * groups and pressed-state rules that several selectors share.
 */
#include <string>

#include "branding/branding.hpp"

namespace pocketforge::branding {

namespace {

using namespace styling::words;
using styling::Settings;
using styling::StyleTable;
using styling::StyleValue;

// Calling images() here, instead of keeping a reference of its own, makes the set exist before the
// first lookup, whichever of the two accessors is used first.
StyleValue picture(std::string_view name) {
    return styling::pictureOf(branding::images(), name);
}

// The brand's modal header.
Settings groupH() {
    // Two colours serve four settings: the gradient's start matches the inner stroke and its end
    // the outer stroke. DefaultListRenderer repeats the same pair, so a change of brand colour has
    // to reach both places.
    return {{"headerContainerGradStart", rgb(0xFF4FFF)},
            {"headerContainerGradEnd", rgb(0xC622C6)},
            {"headerContainerOuterStroke", rgb(0xC622C6)},
            {"headerContainerInnerStroke", rgb(0xFF4FFF)},
            {"popupHeader", rgb(0xFFFFFF)},
            {"popupHeaderShadow", rgb(0x00182C)},
            {"popupHeaderError", rgb(0xEDC300)}};
}

// The button tint.
Settings groupT(std::uint32_t chrome) {
    // Only the chrome colour varies between callers; the white label and black shadow are the same
    // for every button kind.
    return {{"color", rgb(0xFFFFFF)}, {"dropShadowColor", rgb(0x000000)}, {"chromeColor", rgb(chrome)}};
}

// A field on the options view.
Settings groupO() {
    return {{"title", rgb(0x000000)},
            {"TextColor", rgb(0x000000)},
            {"chromeColor", rgb(0xAAAAAA)},
            {"TextInputGradientStart", rgb(0xD2D2D2)},
            {"TextInputGradientEnd", rgb(0xFFFFFF)}};
}

// Besides the plain pressed state this holds both selected ones, so a selected control keeps the
// pressed look after the finger is lifted.
constexpr std::string_view pressed[] = {"upAndSelected", "down", "downAndSelected"};

// Adds three selectors per call, one for each entry of `pressed`, and limits them to skins beneath
// the given ancestor. The three calls below make nine of the table's 66 selectors.
void magentaWhenPressed(TableBuilder& table, const E& ancestor, std::string_view skin) {
    for (const auto state : pressed) {
        table.add({ancestor, lobby(skin).state(state)}, {{"chromeColor", rgb(0xDF2FE0)}});
    }
}

StyleTable buildTable() {
    // The number ranges in the section comments count selectors, one for each global() or add(),
    // with loops counted in full. A rule added in the middle shifts the later ranges and the
    // totals stated for the class.
    TableBuilder t;
    // 1 to 6: the leading block.
    t.global({{"modalTransparencyColor", rgb(0x000000)}});
    t.add({lobby("AndroidView"), noType().id("loader")}, {{"symbolColor", rgb(0xFFFFFF)}});
    t.add({lobby("ModalLoginSkin"), noType().id("loader")}, {{"symbolColor", rgb(0xFFFFFF)}});
    t.add({lobby("AndroidGameContainer"), noType().id("gameloader")}, {{"symbolColor", rgb(0xFFFFFF)}});
    t.add({lobby("AndroidGameBrowser"), noType().id("CatagoryBrowserList")},
          {{"listGradientStart", rgb(0x76306C)},
           {"listGradientMiddle", rgb(0x6B2861)},
           {"listGradientEnd", rgb(0x5C1D53)}});
    t.add({lobby("AndroidGameBrowser"), noType().id("GameBrowserList")},
          {{"listGradientStart", rgb(0x000000)},
           {"listGradientMiddle", rgb(0x000000)},
           {"listGradientEnd", rgb(0x000000)},
           {"innerContainerBG", rgb(0xEDEDED)},
           {"innerContainerStroke", rgb(0xFFFFFF)}});
    // Six selectors are in at this point: the global one, three loader symbols and two browser
    // lists. A rule moved across this call changes which block it belongs to.
    t.closeLeadingBlock();

    // 7 to 30: bars, headers, buttons, modal headers, the list renderer and the navigation buttons.
    t.add({view()}, {{"backgroundColor", rgb(0xF9F9F9)}});
    t.add({actionBar()}, {{"casinoLogo", picture("casinologo")},
                          {"chromeColor", rgb(0x2A2A2A)},
                          {"color", rgb(0xFFFFFF)},
                          {"dropShadowColor", rgb(0x000000)}});
    t.add({lobby("SectionHeaderSkin")},
          {{"chromeColor", rgb(0x2A2A2A)}, {"Heading", rgb(0xFFFFFF)}, {"Shadow", rgb(0x000000)}});
    t.add({lobby("TabStrip")}, {{"tabBackground", rgb(0x2A2A2A)}});
    t.add({lobby("AndroidFormView"), button().cls("TabButtonInactive")}, {{"gradientStart", rgb(0x493246)},
                                                                          {"gradientEnd", rgb(0x713068)},
                                                                          {"outerStroke", rgb(0x713068)},
                                                                          {"color", rgb(0xFFFFFF)}});
    // The rule without a class and the four with one set the same three names, so a classed button
    // differs from a plain one in its chrome colour alone.
    t.add({button()}, groupT(0x424242));
    t.add({button().cls("Positive")}, groupT(0xDF2FE0));
    t.add({button().cls("Negative")}, groupT(0x000000));
    t.add({button().cls("Caution")}, groupT(0x5B00A2));
    t.add({button().cls("PlayForReal")}, groupT(0xA32A99));
    for (const auto modal : {"ModalListSkin", "ModalNumPadSkin", "ModalDecimalNumPadSkin",
                             "ModalButtonDatePickerSkin", "ModalCardExpirySkin", "ModalLoginSkin",
                             "ModalPMLoginSkin", "ModalStoreLoginSkin", "ModalWebViewSkin"}) {
        // Nine skins with seven settings each make selectors 17 to 25 and 63 of the table's 185
        // settings.
        t.add({lobby(modal)}, groupH());
    }
    t.add({lobby("DefaultListRenderer")}, {{"GradientStart", rgb(0xFF4FFF)},
                                           {"GradientEnd", rgb(0xC622C6)},
                                           {"InnerStroke", rgb(0xFF4FFF)},
                                           {"OuterStroke", rgb(0xC622C6)},
                                           {"Seperator", rgb(0xCECECE)},
                                           {"itemLabel", rgb(0x000000)},
                                           {"itemLabelShadow", rgb(0x000000)},
                                           {"itemLabelSelected", rgb(0xFFFFFF)}});
    t.add({lobby("NavButtonSkin")}, {{"GradientStart", rgb(0x3A3A3A)},
                                     {"GradientEnd", rgb(0x2C2C2C)},
                                     {"outerStroke", rgb(0x2C2C2C)},
                                     {"ContainerInnerStroke", rgb(0x2C2C2C)},
                                     {"ContainerTopStroke", rgb(0xFF4FFF)},
                                     {"color", rgb(0xA7A7A7)}});
    // Selectors 28 to 30: only the label colour changes when pressed, and the gradient and strokes
    // are set by the stateless rule alone.
    for (const auto state : pressed) {
        t.add({lobby("NavButtonSkin").state(state)}, {{"color", rgb(0x77F7DF)}});
    }

    // 31 to 50: the tab-bar icons, the class alone with its up picture, each pressed state with its down one.
    const struct {
        std::string_view name;
        std::string_view styleClass;
    } tabs[] = {{"games", "GamesButton"},
                {"banking", "BankingButton"},
                {"promotions", "PromosButton"},
                {"help", "HelpButton"},
                {"options", "OptionsButton"}};
    // Each tab yields four selectors, so five tabs fill 31 to 50. For "games" the first takes
    // icons_tabbar_games_up and the three pressed ones share icons_tabbar_games_down. The ten
    // names built this way must exist in the picture set, as must "casinologo".
    for (const auto& tab : tabs) {
        const std::string prefix = "icons_tabbar_" + std::string(tab.name);
        const auto tabButton = buttonBarButton().cls(tab.styleClass);
        t.add({tabButton}, {{"icon", picture(prefix + "_up")}});
        for (const auto state : pressed) {
            t.add({tabButton.state(state)}, {{"icon", picture(prefix + "_down")}});
        }
    }

    // 51 to 66: the browser lists' renderers, the options view, the login modal and play for real.
    t.add({anyType().id("CatagoryBrowserList"), lobby("CatagoryIconRenderer")},
          {{"GradientStart", rgb(0xCC47CC)},
           {"GradientEnd", rgb(0xB036B0)},
           {"outerStroke", rgb(0x5C1D53)},
           {"iconLabel", rgb(0xFFFFFF)},
           {"iconLabelSelected", rgb(0xFFFFFF)}});
    t.add({anyType().id("GameBrowserList"), lobby("GameIconRenderer")},
          {{"GradientStart", rgb(0x424242)},
           {"GradientEnd", rgb(0x3C3C3C)},
           {"outerStroke", rgb(0xCC47CC)},
           {"iconLabel", rgb(0x5C5E5E)},
           {"iconLabelSelected", rgb(0xFFFFFF)}});
    // Kept as one element because six of the statements below reuse it, as the selector itself or
    // as the ancestor that confines a skin's rules to this view.
    const auto options = lobby("AndroidOptionsView");
    t.add({options},
          {{"Seperator", rgb(0xC4C4C4)}, {"VersionInfo", rgb(0x949494)}, {"TextColor", rgb(0x000000)}});
    t.add({options, lobby("CheckBoxButtonSkin")}, groupO());
    magentaWhenPressed(t, options, "CheckBoxButtonSkin");
    // The login modal's check box gets the pressed tint only; the field colours of groupO() are
    // given to the options view's skins.
    magentaWhenPressed(t, lobby("ModalLoginSkin"), "CheckBoxButtonSkin");
    t.add({options, lobby("RadioButtonSkin")}, groupO());
    magentaWhenPressed(t, options, "RadioButtonSkin");
    // Unlike the check box and radio button, the dropdown has no pressed rules here, so this adds
    // a single selector.
    t.add({options, lobby("DropdownInputSkin")}, groupO());
    t.add({lobby("PlayForRealSkin")}, {{"gradientStop1", rgb(0xDF2FE0)},
                                       {"gradientStop2", rgb(0xDF2FE0)},
                                       {"gradientStop3", rgb(0xF609F7)},
                                       {"gradientStop4", rgb(0xDF2FE0)},
                                       {"strokeStop1", rgb(0x262626)},
                                       {"strokeStop2", rgb(0x262626)},
                                       {"outerStroke", rgb(0xFFFFFF)},
                                       {"textColor", rgb(0xFFFFFF)}});
    return t.take();
}

}  // namespace

const styling::ImageSet& branding::images() {
    // A function-local static is initialised once, even when several threads arrive together, and
    // the returned reference stays valid until the program or package shuts down.
    static const styling::ImageSet images = styling::makeImageSet(brandLayerPngs());
    return images;
}

const StyleTable& branding::classTable() {
    // The picture set is completed while this initialiser runs, so it is destroyed after the table
    // that was built from it.
    static const StyleTable table = buildTable();
    return table;
}

}  // namespace pocketforge::branding
