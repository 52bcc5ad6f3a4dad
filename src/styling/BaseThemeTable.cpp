/*
 * Builds the base style table in code and hands it out together with the image set its icons come
 * from. Small functions return shared lists of settings; buildTable() feeds them, combined or
 * slightly changed, to a TableBuilder, one selector and its settings at a time, and takes the
 * finished table at the end. The order of the calls fixes each entry's position, which the
 * numbered headings follow. classTable() and images() each build their object on first use and
 * return the same one afterwards; building the table reaches images() through picture().
 */
#include <string>

#include "styling/styling.hpp"

namespace pocketforge::styling {

namespace {

using namespace words;

// Goes through images(), so the first call creates the image set if nothing has asked for it yet.
// While the table is built, that first happens at the two date buttons.
StyleValue picture(std::string_view name) {
    return pictureOf(styling::images(), name);
}

// The button face.
Settings groupB() {
    // Used unchanged by four button entries and as the base of PlayForReal and the date buttons.
    // It is returned by value, so each caller has its own list and a change made with but() stays
    // in that one entry.
    return {{"fontWeight", text("normal")},
            {"verticalPadding", num(20)},
            {"horizontalPadding", num(20)},
            {"fontSize", num(20)},
            {"textAlign", text("center")},
            {"gradientStart", rgb(0xE8E8E8)},
            {"gradientEnd", rgb(0xA6A6A6)},
            {"cornerRadius", num(6)},
            {"alpha", num(1)},
            {"skinClass", lobbySkin("MobileButtonSkin")}};
}

// The field skin.
Settings groupF() {
    // The icon values need the image set, so a call to this group, unlike groups B, M, S and P,
    // reaches images().
    return {{"title", rgb(0x222222)},
            {"TextColor", rgb(0x000000)},
            {"ErrorColor", rgb(0xBF0000)},
            {"displayBoxValue", rgb(0x2684CC)},
            {"chromeColor", rgb(0xD6D6D6)},
            {"TextInputGradientStart", rgb(0xE7E7E7)},
            {"TextInputGradientEnd", rgb(0xFFFFFF)},
            {"AddressSeperatorColor", rgb(0xC8C8C8)},
            {"LoaderIconColor", rgb(0xFFFFFF)},
            {"successIcon", picture("success")},
            {"failureIcon", picture("failure")},
            {"cardsIcon", picture("cards")},
            {"debitCardsIcon", picture("debitcards")},
            {"cvvIcon", picture("cvv")}};
}

// The modal skin: header, body and date container.
Settings groupM() {
    // One list for nine modal skins, so a colour changed here changes in all of them. Their
    // entries do not join group F, which is why ErrorColor is given here too, with the same
    // 0xBF0000.
    return {{"headerContainerGradStart", rgb(0x2D5D83)},
            {"headerContainerGradEnd", rgb(0x04335A)},
            {"headerContainerOuterStroke", rgb(0x033259)},
            {"headerContainerInnerStroke", rgb(0x5B88AC)},
            {"popupHeader", rgb(0xFFFFFF)},
            {"popupHeaderShadow", rgb(0x00182C)},
            {"popupHeaderError", rgb(0xC50000)},
            {"PopUpBGStart", rgb(0xFFFFFF)},
            {"PopUpBGEnd", rgb(0xECECEC)},
            {"PopUpStroke", rgb(0x484848)},
            {"PopUpInnerStroke", rgb(0xFFFFFF)},
            {"ErrorColor", rgb(0xBF0000)},
            {"dateContainerGradientStart", rgb(0xDFDFDF)},
            {"dateContainerGradientEnd", rgb(0xFFFFFF)},
            {"dateContainerBorder", rgb(0x777777)},
            {"dateLabel", rgb(0x000000)}};
}

// A field state, by the state's name.
Settings groupS(std::string_view state) {
    // Only "invalid" and "valid" have colours of their own. Any other name falls through to
    // 0x00629B, so "focused" and "validating" look the same, and a mistyped state gets that blue
    // without an error.
    const std::uint32_t chrome = state == "invalid" ? 0xBD0000 : state == "valid" ? 0xA5BD00 : 0x00629B;
    // chromeColor is the only key set for a state; the other thirteen keys of group F appear just
    // in the skin's stateless entry.
    return {{"chromeColor", rgb(chrome)}};
}

// A pressed or selected check or radio skin.
Settings groupP() {
    return {{"symbolColor", rgb(0xBFDB00)}, {"chromeColor", rgb(0xA5BD00)}};
}

// Both radii are 0 here. LinkButtonFirst raises topRadius to 5 and LinkButtonLast raises
// bottomRadius to 5, so in a stack of links only the outer corners are round and the ones between
// stay square.
Settings formLinkButton() {
    return {{"skinClass", lobbySkin("LinkButtonSkin")},
            {"verticalPadding", num(3)},
            {"fontSize", num(24)},
            {"textAlign", text("right")},
            {"color", rgb(0x000000)},
            {"backgroundColor", rgb(0xFFFFFF)},
            {"strokeColor", rgb(0x95B3D7)},
            {"arrowColor", rgb(0x1F4D85)},
            {"topRadius", num(0)},
            {"bottomRadius", num(0)}};
}

// The tab in its light colours. TabButtonInactive starts from this list and replaces the text
// colour, both gradient ends and the stroke, keeping size, alignment and radii. The gradient ends
// at 0xF0F0FF, the background colour AndroidFormView gets further down, so those two belong
// together.
Settings formTabButton() {
    return {{"skinClass", lobbySkin("TabButtonSkin")},
            {"fontSize", num(24)},
            {"textAlign", text("center")},
            {"textVerticalCenter", num(0)},
            {"topGap", num(0)},
            {"topRadius", num(5)},
            {"bottomRadius", num(0)},
            {"color", rgb(0x000000)},
            {"gradientStart", rgb(0xCECEE0)},
            {"gradientEnd", rgb(0xF0F0FF)},
            {"outerStroke", rgb(0xF0F0FF)}};
}

// All three arguments are plain integers, so swapping them still compiles. The order is text,
// chrome, shadow: formButton(0xFFFFFF, 0xD00000, 0x000000) is white text on red with a black
// shadow.
Settings formButton(std::uint32_t color, std::uint32_t chrome, std::uint32_t shadow) {
    return {{"skinClass", lobbySkin("MobileButtonSkin")},
            {"color", rgb(color)},
            {"chromeColor", rgb(chrome)},
            {"dropShadowColor", rgb(shadow)}};
}

// The order is left, right, top, bottom, not the clockwise order of CSS. padding(14, 14, 10, 5)
// gives 14 at both sides, 10 above and 5 below.
Settings padding(double left, double right, double top, double bottom) {
    return {{"leftPadding", num(left)},
            {"rightPadding", num(right)},
            {"topPadding", num(top)},
            {"bottomPadding", num(bottom)}};
}

// An input skin with group F and the field states it has.
void inputSkin(TableBuilder& table, std::string_view skin, std::initializer_list<std::string_view> states,
               Settings extra = {}) {
    // The extra settings go into this stateless entry only. The one list passed as extra shares no
    // key with group F, so the join repeats nothing.
    table.add({lobby(skin)}, join({groupF(), extra}));
    // A call adds one entry plus one for each state, in the order listed: four states make five
    // entries, and an empty list makes just the one above. Adding a state therefore shifts the
    // numbers of the entries that follow.
    for (const auto state : states) {
        table.add({lobby(skin).state(state)}, groupS(state));
    }
}

// Adds three entries with identical settings, and no stateless one; the caller adds that
// separately, before this call for the check box skins and after it for RadioButtonSkin.
void pressedStates(TableBuilder& table, std::string_view skin) {
    for (const auto state : {"upAndSelected", "down", "downAndSelected"}) {
        table.add({lobby(skin).state(state)}, groupP());
    }
}

StyleTable buildTable() {
    // The numbers in the headings below count global() as 1 and each later add() as one more,
    // including those made inside inputSkin() and pressedStates(). An entry inserted in the middle
    // moves the ranges after it.
    TableBuilder t;
    // 1 to 16: the leading block and the containers.
    t.global({{"modalTransparency", num(0.7)},
              {"modalTransparencyBlur", num(0)},
              {"modalTransparencyDuration", num(2)},
              {"modalTransparencyColor", rgb(0x000000)},
              {"focusAlpha", num(0)},
              {"fontFamily", text("Droid Sans")}});
    // The same id is used again for the scroll bar entry below, there through anyType(). The two
    // spellings have to agree, so a renamed id must change in both places; the same goes for
    // CatagoryBrowserList.
    t.add({lobby("AndroidGameBrowser"), noType().id("GameBrowserList")},
          {{"skinClass", lobbySkin("GameBrowserListSkin")}});
    t.add({lobby("AndroidGameBrowser"), noType().id("CatagoryBrowserList")},
          {{"skinClass", lobbySkin("CatagoryBrowserListSkin")}});
    // Comes after entries 1 to 3, the global settings and the two browser lists, so entry 4 is the
    // first one outside the leading block. An add() moved across this line changes sides.
    t.closeLeadingBlock();
    t.add({application()}, {{"backgroundAlpha", num(0)}});
    t.add({view()}, {{"alpha", num(0)}});
    t.add({lobby("CandyScroller")},
          {{"skinClass", lobbySkin("CandyScrollerSkin")}, {"touchDelay", num(100)}});
    t.add({buttonBar()}, {{"skinClass", lobbySkin("DeviceButtonBarSkin")}, {"iconPlacement", text("top")}});
    t.add({lobby("AndroidGameBrowser"), anyType().id("GameBrowserList"), verticalScrollBar()},
          {{"skinClass", mobileSkin()}});
    t.add({lobby("AndroidOptionsView"), verticalScrollBar()}, {{"skinClass", mobileSkin()}});
    t.add({lobby("AndroidGameBrowser"), anyType().id("CatagoryBrowserList"), horizontalScrollBar()},
          {{"skinClass", mobileSkin()}});
    t.add({actionBar()}, {{"skinClass", lobbySkin("ActionBarGradientSkin")}});
    t.add({image()}, {{"smoothingQuality", text("high")}, {"skinClass", imageSkin()}});
    t.add({textInput()}, {{"skinClass", lobbySkin("CustomStageTextInput")}});
    // Text inputs inside a ComplexInput name textInputSkin() instead of the lobby skin that the
    // entry above gives to text inputs in general.
    t.add({lobby("ComplexInput"), textInput()}, {{"skinClass", textInputSkin()}});
    t.add({checkBox()}, {{"skinClass", checkBoxSkin()}});
    t.add({radioButton()}, {{"skinClass", lobbySkin("RadioButtonSkin")}});

    // 17 to 29: buttons.
    const Settings dateButton =
        but(groupB(), {{"verticalPadding", num(15)}, {"horizontalPadding", num(10)}, {"fontSize", num(24)}});
    t.add({button()}, groupB());
    t.add({button().cls("Positive")}, groupB());
    t.add({button().cls("Negative")}, groupB());
    t.add({button().cls("Caution")}, groupB());
    t.add({button().cls("PlayForReal")}, but(groupB(), {{"cornerRadius", num(0)}}));
    // dateButton is group B with paddings 15 and 10 and font size 24, so the two date buttons
    // differ in their icon alone. Group B has no icon key, so the join repeats nothing.
    t.add({button().cls("DateUp")}, join({{{"icon", picture("arrowup")}}, dateButton}));
    t.add({button().cls("DateDown")}, join({{{"icon", picture("arrowdown")}}, dateButton}));
    // The three size classes set paddings and font size only and leave out the rest of group B.
    // Large has the same three numbers as dateButton, but they are written separately and do not
    // follow each other.
    t.add({button().cls("Small")},
          {{"verticalPadding", num(5)}, {"horizontalPadding", num(10)}, {"fontSize", num(14)}});
    t.add({button().cls("Medium")},
          {{"verticalPadding", num(15)}, {"horizontalPadding", num(10)}, {"fontSize", num(18)}});
    t.add({button().cls("Large")},
          {{"verticalPadding", num(15)}, {"horizontalPadding", num(10)}, {"fontSize", num(24)}});
    t.add({button().state("over")}, {{"gradientStart", rgb(0xFFFFFF)}, {"gradientEnd", rgb(0xFFFFFF)}});
    // Group B's two gradient colours exchanged, which turns the shading upside down while pressed.
    // If the colours change in group B, they have to change here as well.
    t.add({button().state("down")}, {{"gradientStart", rgb(0xA6A6A6)}, {"gradientEnd", rgb(0xE8E8E8)}});
    t.add({button().state("disabled")}, {{"alpha", num(0.5)}});

    // 30 to 44: form views and button groups.
    const auto form = lobby("AndroidFormView");
    t.add({form, button().cls("LinkButton")}, formLinkButton());
    // The changed copies name only keys the base list already has, here topRadius from 0 to 5.
    t.add({form, button().cls("LinkButtonFirst")}, but(formLinkButton(), {{"topRadius", num(5)}}));
    t.add({form, button().cls("LinkButtonLast")}, but(formLinkButton(), {{"bottomRadius", num(5)}}));
    t.add({form, button().cls("LinkButtonSeperate")}, {{"skinClass", lobbySkin("LinkButtonSkin")},
                                                       {"verticalPadding", num(10)},
                                                       {"fontSize", num(18)},
                                                       {"textAlign", text("left")},
                                                       {"color", rgb(0x000000)},
                                                       {"backgroundColor", rgb(0xE6EDF6)},
                                                       {"topRadius", num(5)},
                                                       {"bottomRadius", num(5)}});
    t.add({form, button().cls("TabButton")}, formTabButton());
    t.add({form, button().cls("TabButtonInactive")}, but(formTabButton(), {{"color", rgb(0xFFFFFF)},
                                                                           {"gradientStart", rgb(0x246FCA)},
                                                                           {"gradientEnd", rgb(0x184F93)},
                                                                           {"outerStroke", rgb(0x092547)}}));
    t.add({form, button()}, formButton(0x000000, 0xD0D0D0, 0xFFFFFF));
    t.add({form, button().cls("Positive")}, formButton(0xFFFFFF, 0x859E00, 0x000000));
    t.add({form, button().cls("Negative")}, formButton(0xFFFFFF, 0xD00000, 0x000000));
    t.add({form, button().cls("Caution")}, formButton(0xFFFFFF, 0x0088DE, 0x000000));
    // The same three colours as the plain form button above, written out again; changing one does
    // not change the other.
    t.add({form, button().cls("PlayForReal")}, formButton(0x000000, 0xD0D0D0, 0xFFFFFF));
    t.add({button().cls("NumPadBack")}, {{"icon", picture("arrowback")}});
    t.add({button().cls("LinkButtonSeperate")}, {{"color", rgb(0x000000)},
                                                 {"backgroundColor", rgb(0xFFFFFF)},
                                                 {"strokeColor", rgb(0x95B3D7)},
                                                 {"arrowColor", rgb(0x1F4D85)}});
    t.add({lobby("ButtonControlGroup"), button()}, {{"horizontalPadding", num(8)}});
    // Sets alpha to 1 where the general disabled entry has 0.5, and marks the state by white text
    // on a blue gradient instead of by fading.
    t.add({lobby("ButtonControlGroup"), button().state("disabled")}, {{"alpha", num(1)},
                                                                      {"color", rgb(0xFFFFFF)},
                                                                      {"gradientStart", rgb(0x0088DE)},
                                                                      {"gradientEnd", rgb(0x0088CE)},
                                                                      {"dropShadowColor", rgb(0x000000)}});

    // 45 to 61: lists, labels, control groups and dialogs.
    t.add({lobby("ModalListSkin"), list()}, {{"skinClass", lobbySkin("DefaultListSkin")},
                                             {"cornerRadius", num(4)},
                                             {"listOuterBorder", rgb(0x666666)},
                                             {"listInnerBorder", rgb(0xFFFFFF)},
                                             {"listGradientStart", rgb(0xEFEFEF)},
                                             {"listGradientEnd", rgb(0xFFFFFF)}});
    t.add({lobby("LabelDisplaySkin")}, join({groupF(), padding(20, 20, 20, 20)}));
    // The two state entries repeat the padding of 20 but not group F, of which they set only title
    // and chromeColor.
    t.add({lobby("LabelDisplaySkin").state("success")},
          join({padding(20, 20, 20, 20), {{"title", rgb(0x77933C)}, {"chromeColor", rgb(0xA5BD00)}}}));
    t.add({lobby("LabelDisplaySkin").state("failure")},
          join({padding(20, 20, 20, 20), {{"title", rgb(0xC00000)}, {"chromeColor", rgb(0xBD0000)}}}));
    // Inside a control group the label keeps 20 at the sides, and its top and bottom go from 20 to
    // 10.
    t.add({lobby("ControlGroup"), lobby("LabelDisplaySkin")}, padding(20, 20, 10, 10));
    t.add({lobby("ControlGroup").cls("info"), lobby("LabelDisplaySkin")}, {{"title", rgb(0x05568F)}});
    // The success and failure titles use the same colours as the label's own states of those
    // names, 0x77933C and 0xC00000, so the two sets should change together.
    t.add({lobby("ControlGroup").cls("success"), lobby("LabelDisplaySkin")}, {{"title", rgb(0x77933C)}});
    t.add({lobby("ControlGroup").cls("failure"), lobby("LabelDisplaySkin")}, {{"title", rgb(0xC00000)}});
    t.add({lobby("SystemDialog")}, {{"skinClass", lobbySkin("BaseDialogSkin")}});
    t.add({lobby("CheckBoxDialog")}, {{"skinClass", lobbySkin("CheckBoxDialogSkin")}});
    t.add({lobby("DownloadDialog")}, {{"skinClass", lobbySkin("DownloadDialogSkin")}});
    t.add({lobby("LoadingDialog")}, {{"skinClass", lobbySkin("LoadingDialogSkin")}});
    t.add({lobby("AndroidFormView")}, {{"backgroundColor", rgb(0xF0F0FF)}});
    t.add({lobby("SectionHeaderSkin")}, {{"LockIcon", picture("lockicon")}});
    t.add({lobby("ControlGroup").cls("info")},
          {{"backgroundColor", rgb(0xE6EDF6)}, {"strokeColor", rgb(0xB9CDE5)}});
    t.add({lobby("ControlGroup").cls("success")},
          {{"backgroundColor", rgb(0xF1FFD5)}, {"strokeColor", rgb(0xCBE490)}});
    t.add({lobby("ControlGroup").cls("failure")},
          {{"backgroundColor", rgb(0xF2DCDB)}, {"strokeColor", rgb(0xE6B9B8)}});

    // 62 to 119: input-field skins and their states.
    inputSkin(t, "AddressInputSkin", {"focused", "invalid", "valid"});
    inputSkin(t, "SimpleInputSkin", {"focused", "invalid", "valid"},
              {{"verticalPadding", num(15)}, {"horizontalPadding", num(20)}, {"gap", num(10)}});
    // Names the same three keys as the extra list above with tighter values: 15, 20 and 10 become
    // 5, 2 and 3.
    t.add({lobby("ButtonControlGroup"), lobby("SimpleInputSkin")},
          {{"verticalPadding", num(5)}, {"horizontalPadding", num(2)}, {"gap", num(3)}});
    inputSkin(t, "LoginInputSkin", {"focused", "invalid", "valid"});
    inputSkin(t, "CardNumberInputSkin", {"focused", "validating", "invalid", "valid"});
    inputSkin(t, "CheckBoxButtonSkin", {"invalid"});
    pressedStates(t, "CheckBoxButtonSkin");
    inputSkin(t, "CheckBoxInlineButtonSkin", {"invalid"});
    pressedStates(t, "CheckBoxInlineButtonSkin");
    inputSkin(t, "LoginCheckBoxButtonSkin", {});
    pressedStates(t, "LoginCheckBoxButtonSkin");
    inputSkin(t, "UsernameInputSkin", {"focused", "validating", "invalid", "valid"});
    inputSkin(t, "PasswordInputSkin", {"focused", "invalid", "valid"});
    inputSkin(t, "PasswordInputNoCheckboxSkin", {"focused", "invalid", "valid"});
    inputSkin(t, "DownloadManagerItem", {});
    inputSkin(t, "DisplayBoxSkin", {});
    // "focused" is not in this list, so the table has no entry for that state of the skin;
    // CVVInputSkin below leaves it out as well.
    inputSkin(t, "DropdownInputSkin", {"validating", "invalid", "valid"});
    inputSkin(t, "CVVInputSkin", {"invalid", "valid"});
    // Here the pressed states come first, as 116 to 118, and the stateless entry follows as 119.
    // This skin does not use group F, so its chrome and gradient colours are given directly.
    pressedStates(t, "RadioButtonSkin");
    t.add({lobby("RadioButtonSkin")}, {{"chromeColor", rgb(0xA0A0A0)},
                                       {"TextInputGradientStart", rgb(0xFFFFFF)},
                                       {"TextInputGradientEnd", rgb(0xFFFFFF)}});

    // 120 to 130: modal dialogs, list renderer and link label.
    for (const auto modal : {"ModalListSkin", "ModalNumPadSkin", "ModalDecimalNumPadSkin",
                             "ModalButtonDatePickerSkin", "ModalCardExpirySkin", "ModalLoginSkin",
                             "ModalStoreLoginSkin", "ModalPMLoginSkin", "ModalWebViewSkin"}) {
        // Nine names make entries 120 to 128. ModalListSkin also appears at 45, but there as the
        // parent of a list, which has its own settings.
        t.add({lobby(modal)}, groupM());
    }
    // Setting names are plain strings, so the compiler does not notice a changed spelling. These
    // begin with a capital, GradientStart, where group B has gradientStart.
    t.add({lobby("DefaultListRenderer")}, {{"GradientStart", rgb(0x1F68A6)},
                                           {"GradientEnd", rgb(0x0F3D61)},
                                           {"OuterStroke", rgb(0x0A3252)},
                                           {"InnerStroke", rgb(0x1776C6)},
                                           {"Seperator", rgb(0xCECECE)},
                                           {"itemLabel", rgb(0x000000)},
                                           {"itemLabelShadow", rgb(0x000000)},
                                           {"itemLabelSelected", rgb(0xFFFFFF)}});
    t.add({lobby("LinkLabelDisplay")}, join({{{"fontWeight", text("normal")},
                                              {"fontSize", num(24)},
                                              {"textAlign", text("left")},
                                              {"title", rgb(0x01397D)}},
                                             padding(14, 14, 10, 5)}));
    // Ends the building; the last add() above was entry 130.
    return t.take();
}

}  // namespace

const ImageSet& styling::images() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid that long. C++ makes the first call wait-safe between threads, and if building
    // throws, the next call tries again.
    static const ImageSet images = makeImageSet(baseThemePngs());
    return images;
}

const StyleTable& styling::classTable() {
    // buildTable() calls images() while this object is still being made, so nothing used to make
    // the images may call classTable(): entering the same initialization again is undefined
    // behaviour. The image set is complete before the table is, and so is destroyed after it.
    static const StyleTable table = buildTable();
    return table;
}

}  // namespace pocketforge::styling
