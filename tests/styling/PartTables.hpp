/*
 * Builds the expected content of the base theme and of the brand layer as lists of Row in the
 * notation of Notation.hpp. Each function first names the setting lists that several selectors
 * share, then writes the rows, and finally appends the regular families in loops. Rows take copies
 * of the shared lists, so one edit to such a list changes every row built from it. The brand table
 * holds only what that layer sets itself, not the merged result, although 22 of its selectors are
 * in the base table too.
 */
#pragma once

#include <string>
#include <vector>

#include "styling/Notation.hpp"

// The two tables as the lobby's designers gave them, selector by selector in processing order.
namespace styling_test {

// Returns 130 rows with no selector twice: 119 in the initialiser, nine popups from the loop and
// two at the end. The count feeds the 174 declarations expected in the lobby tests, so adding or
// dropping a selector has to be followed there.
inline std::vector<Row> baseThemeRows() {
    // The plain button's look. Four selectors take it unchanged, and PlayForReal, DateUp and
    // DateDown derive from it with but(), so a change here reaches seven rows. It has no
    // chromeColor; that property comes to these buttons from the brand layer or from the form
    // view's rows.
    const std::vector<std::string> B = {"fontWeight \"normal\"",
                                        "verticalPadding 20",
                                        "horizontalPadding 20",
                                        "fontSize 20",
                                        "textAlign \"center\"",
                                        "gradientStart 0xE8E8E8",
                                        "gradientEnd 0xA6A6A6",
                                        "cornerRadius 6",
                                        "alpha 1",
                                        "skinClass skin MobileButtonSkin"};
    // Shared by 15 selectors, mainly the input skins: 13 take it as it is, while LabelDisplaySkin
    // and SimpleInputSkin append paddings with plus(). Property names are compared as text, so the
    // spelling of AddressSeperatorColor is part of the key and must stay.
    const std::vector<std::string> F = {"title 0x222222",
                                        "TextColor 0x000000",
                                        "ErrorColor 0xBF0000",
                                        "displayBoxValue 0x2684CC",
                                        "chromeColor 0xD6D6D6",
                                        "TextInputGradientStart 0xE7E7E7",
                                        "TextInputGradientEnd 0xFFFFFF",
                                        "AddressSeperatorColor 0xC8C8C8",
                                        "LoaderIconColor 0xFFFFFF",
                                        "successIcon image success",
                                        "failureIcon image failure",
                                        "cardsIcon image cards",
                                        "debitCardsIcon image debitcards",
                                        "cvvIcon image cvv"};
    // Sixteen settings for the popups. The brand layer sets the first seven of these names again
    // and leaves the other nine, so the popup background from PopUpBGStart to PopUpBGEnd remains
    // the base theme's.
    const std::vector<std::string> M = {"headerContainerGradStart 0x2D5D83",
                                        "headerContainerGradEnd 0x04335A",
                                        "headerContainerOuterStroke 0x033259",
                                        "headerContainerInnerStroke 0x5B88AC",
                                        "popupHeader 0xFFFFFF",
                                        "popupHeaderShadow 0x00182C",
                                        "popupHeaderError 0xC50000",
                                        "PopUpBGStart 0xFFFFFF",
                                        "PopUpBGEnd 0xECECEC",
                                        "PopUpStroke 0x484848",
                                        "PopUpInnerStroke 0xFFFFFF",
                                        "ErrorColor 0xBF0000",
                                        "dateContainerGradientStart 0xDFDFDF",
                                        "dateContainerGradientEnd 0xFFFFFF",
                                        "dateContainerBorder 0x777777",
                                        "dateLabel 0x000000"};
    // Also serves the :validating state of the card number, user name and dropdown inputs, so
    // those look the same while being checked as the others do when focused.
    const std::vector<std::string> focused = {"chromeColor 0x00629B"};
    const std::vector<std::string> invalid = {"chromeColor 0xBD0000"};
    const std::vector<std::string> valid = {"chromeColor 0xA5BD00"};
    // For the :upAndSelected, :down and :downAndSelected states of four skins, twelve rows in all.
    // Its chromeColor equals that of `valid`, but the two are separate lists and do not follow
    // each other.
    const std::vector<std::string> P = {"symbolColor 0xBFDB00", "chromeColor 0xA5BD00"};
    // Three of the ten button settings change: the paddings go from 20 and 20 to 15 and 10, the
    // font size from 20 to 24. The arrow icon cannot come in this way, since but() adds nothing;
    // the DateUp and DateDown rows put it in front with plus(), which makes eleven settings.
    const std::vector<std::string> date =
        but(B, {"verticalPadding 15", "horizontalPadding 10", "fontSize 24"});
    // The zero radii have to be listed even though they round nothing: LinkButtonFirst and
    // LinkButtonLast replace one of them through but(), and without an entry to replace, their
    // radius of 5 would be lost. The first link ends up with topRadius 5 and bottomRadius 0, the
    // last with the reverse.
    const std::vector<std::string> link = {"skinClass skin LinkButtonSkin",
                                           "verticalPadding 3",
                                           "fontSize 24",
                                           "textAlign \"right\"",
                                           "color 0x000000",
                                           "backgroundColor 0xFFFFFF",
                                           "strokeColor 0x95B3D7",
                                           "arrowColor 0x1F4D85",
                                           "topRadius 0",
                                           "bottomRadius 0"};
    // The active tab. TabButtonInactive replaces color, both gradient ends and outerStroke and
    // keeps the other seven settings, among them the radii and the font size. The brand layer sets
    // those same four for the inactive tab and has no row for the active one.
    const std::vector<std::string> tab = {"skinClass skin TabButtonSkin",
                                          "fontSize 24",
                                          "textAlign \"center\"",
                                          "textVerticalCenter 0",
                                          "topGap 0",
                                          "topRadius 5",
                                          "bottomRadius 0",
                                          "color 0x000000",
                                          "gradientStart 0xCECEE0",
                                          "gradientEnd 0xF0F0FF",
                                          "outerStroke 0xF0F0FF"};
    // Dark text with a light drop shadow; formIntent() below turns the two round for its coloured
    // buttons. PlayForReal uses this plain list inside a form, so there it looks like a button
    // without a style class.
    const std::vector<std::string> formPlain = {"skinClass skin MobileButtonSkin", "color 0x000000",
                                                "chromeColor 0xD0D0D0", "dropShadowColor 0xFFFFFF"};
    // Only the chrome colour varies between the intents. The argument is pasted in as text and so
    // needs its 0x prefix: formIntent("0x859E00") ends up with "chromeColor 0x859E00".
    const auto formIntent = [](const char* chrome) {
        return std::vector<std::string>{"skinClass skin MobileButtonSkin", "color 0xFFFFFF",
                                        std::string("chromeColor ") + chrome, "dropShadowColor 0x000000"};
    };
    // Stands after the colours in LabelDisplaySkin but before them in its :success and :failure
    // states. The position follows the order of the arguments to plus() and is kept in the row.
    const std::vector<std::string> pad20 = {"leftPadding 20", "rightPadding 20", "topPadding 20",
                                            "bottomPadding 20"};

    // A state row lists only what differs from the plain selector. [button]:down, for instance,
    // just swaps the gradient, from 0xE8E8E8 to 0xA6A6A6 into 0xA6A6A6 to 0xE8E8E8, and
    // [button]:disabled sets nothing but alpha. Keep the rows in sequence, also where it looks
    // irregular: the states of RadioButtonSkin stand before its plain row, while the other skins
    // with states have the plain row first.
    std::vector<Row> rows = {
        {"global",
         {"modalTransparency 0.7", "modalTransparencyBlur 0", "modalTransparencyDuration 2",
          "modalTransparencyColor 0x000000", "focusAlpha 0", "fontFamily \"Droid Sans\""}},
        {"AndroidGameBrowser #GameBrowserList", {"skinClass skin GameBrowserListSkin"}},
        {"AndroidGameBrowser #CatagoryBrowserList", {"skinClass skin CatagoryBrowserListSkin"}},
        {"[application]", {"backgroundAlpha 0"}},
        {"[view]", {"alpha 0"}},
        {"CandyScroller", {"skinClass skin CandyScrollerSkin", "touchDelay 100"}},
        {"[button bar]", {"skinClass skin DeviceButtonBarSkin", "iconPlacement \"top\""}},
        {"AndroidGameBrowser *#GameBrowserList [vertical scroll bar]", {"skinClass skin [mobile]"}},
        {"AndroidOptionsView [vertical scroll bar]", {"skinClass skin [mobile]"}},
        {"AndroidGameBrowser *#CatagoryBrowserList [horizontal scroll bar]", {"skinClass skin [mobile]"}},
        {"[action bar]", {"skinClass skin ActionBarGradientSkin"}},
        {"[image]", {"smoothingQuality \"high\"", "skinClass skin [image]"}},
        {"[text input]", {"skinClass skin CustomStageTextInput"}},
        {"ComplexInput [text input]", {"skinClass skin [text input]"}},
        {"[check box]", {"skinClass skin [check box]"}},
        {"[radio button]", {"skinClass skin RadioButtonSkin"}},
        {"[button]", B},
        {"[button].Positive", B},
        {"[button].Negative", B},
        {"[button].Caution", B},
        {"[button].PlayForReal", but(B, {"cornerRadius 0"})},
        {"[button].DateUp", plus({"icon image arrowup"}, date)},
        {"[button].DateDown", plus({"icon image arrowdown"}, date)},
        {"[button].Small", {"verticalPadding 5", "horizontalPadding 10", "fontSize 14"}},
        {"[button].Medium", {"verticalPadding 15", "horizontalPadding 10", "fontSize 18"}},
        {"[button].Large", {"verticalPadding 15", "horizontalPadding 10", "fontSize 24"}},
        {"[button]:over", {"gradientStart 0xFFFFFF", "gradientEnd 0xFFFFFF"}},
        {"[button]:down", {"gradientStart 0xA6A6A6", "gradientEnd 0xE8E8E8"}},
        {"[button]:disabled", {"alpha 0.5"}},
        {"AndroidFormView [button].LinkButton", link},
        {"AndroidFormView [button].LinkButtonFirst", but(link, {"topRadius 5"})},
        {"AndroidFormView [button].LinkButtonLast", but(link, {"bottomRadius 5"})},
        {"AndroidFormView [button].LinkButtonSeperate",
         {"skinClass skin LinkButtonSkin", "verticalPadding 10", "fontSize 18", "textAlign \"left\"",
          "color 0x000000", "backgroundColor 0xE6EDF6", "topRadius 5", "bottomRadius 5"}},
        {"AndroidFormView [button].TabButton", tab},
        {"AndroidFormView [button].TabButtonInactive",
         but(tab,
             {"color 0xFFFFFF", "gradientStart 0x246FCA", "gradientEnd 0x184F93", "outerStroke 0x092547"})},
        {"AndroidFormView [button]", formPlain},
        {"AndroidFormView [button].Positive", formIntent("0x859E00")},
        {"AndroidFormView [button].Negative", formIntent("0xD00000")},
        {"AndroidFormView [button].Caution", formIntent("0x0088DE")},
        {"AndroidFormView [button].PlayForReal", formPlain},
        {"[button].NumPadBack", {"icon image arrowback"}},
        {"[button].LinkButtonSeperate",
         {"color 0x000000", "backgroundColor 0xFFFFFF", "strokeColor 0x95B3D7", "arrowColor 0x1F4D85"}},
        {"ButtonControlGroup [button]", {"horizontalPadding 8"}},
        {"ButtonControlGroup [button]:disabled",
         {"alpha 1", "color 0xFFFFFF", "gradientStart 0x0088DE", "gradientEnd 0x0088CE",
          "dropShadowColor 0x000000"}},
        {"ModalListSkin [list]",
         {"skinClass skin DefaultListSkin", "cornerRadius 4", "listOuterBorder 0x666666",
          "listInnerBorder 0xFFFFFF", "listGradientStart 0xEFEFEF", "listGradientEnd 0xFFFFFF"}},
        {"LabelDisplaySkin", plus(F, pad20)},
        {"LabelDisplaySkin:success", plus(pad20, {"title 0x77933C", "chromeColor 0xA5BD00"})},
        {"LabelDisplaySkin:failure", plus(pad20, {"title 0xC00000", "chromeColor 0xBD0000"})},
        {"ControlGroup LabelDisplaySkin",
         {"leftPadding 20", "rightPadding 20", "topPadding 10", "bottomPadding 10"}},
        {"ControlGroup.info LabelDisplaySkin", {"title 0x05568F"}},
        {"ControlGroup.success LabelDisplaySkin", {"title 0x77933C"}},
        {"ControlGroup.failure LabelDisplaySkin", {"title 0xC00000"}},
        {"SystemDialog", {"skinClass skin BaseDialogSkin"}},
        {"CheckBoxDialog", {"skinClass skin CheckBoxDialogSkin"}},
        {"DownloadDialog", {"skinClass skin DownloadDialogSkin"}},
        {"LoadingDialog", {"skinClass skin LoadingDialogSkin"}},
        {"AndroidFormView", {"backgroundColor 0xF0F0FF"}},
        {"SectionHeaderSkin", {"LockIcon image lockicon"}},
        {"ControlGroup.info", {"backgroundColor 0xE6EDF6", "strokeColor 0xB9CDE5"}},
        {"ControlGroup.success", {"backgroundColor 0xF1FFD5", "strokeColor 0xCBE490"}},
        {"ControlGroup.failure", {"backgroundColor 0xF2DCDB", "strokeColor 0xE6B9B8"}},
        {"AddressInputSkin", F},
        {"AddressInputSkin:focused", focused},
        {"AddressInputSkin:invalid", invalid},
        {"AddressInputSkin:valid", valid},
        {"SimpleInputSkin", plus(F, {"verticalPadding 15", "horizontalPadding 20", "gap 10"})},
        {"SimpleInputSkin:focused", focused},
        {"SimpleInputSkin:invalid", invalid},
        {"SimpleInputSkin:valid", valid},
        {"ButtonControlGroup SimpleInputSkin", {"verticalPadding 5", "horizontalPadding 2", "gap 3"}},
        {"LoginInputSkin", F},
        {"LoginInputSkin:focused", focused},
        {"LoginInputSkin:invalid", invalid},
        {"LoginInputSkin:valid", valid},
        {"CardNumberInputSkin", F},
        {"CardNumberInputSkin:focused", focused},
        {"CardNumberInputSkin:validating", focused},
        {"CardNumberInputSkin:invalid", invalid},
        {"CardNumberInputSkin:valid", valid},
        {"CheckBoxButtonSkin", F},
        {"CheckBoxButtonSkin:invalid", invalid},
        {"CheckBoxButtonSkin:upAndSelected", P},
        {"CheckBoxButtonSkin:down", P},
        {"CheckBoxButtonSkin:downAndSelected", P},
        {"CheckBoxInlineButtonSkin", F},
        {"CheckBoxInlineButtonSkin:invalid", invalid},
        {"CheckBoxInlineButtonSkin:upAndSelected", P},
        {"CheckBoxInlineButtonSkin:down", P},
        {"CheckBoxInlineButtonSkin:downAndSelected", P},
        {"LoginCheckBoxButtonSkin", F},
        {"LoginCheckBoxButtonSkin:upAndSelected", P},
        {"LoginCheckBoxButtonSkin:down", P},
        {"LoginCheckBoxButtonSkin:downAndSelected", P},
        {"UsernameInputSkin", F},
        {"UsernameInputSkin:focused", focused},
        {"UsernameInputSkin:validating", focused},
        {"UsernameInputSkin:invalid", invalid},
        {"UsernameInputSkin:valid", valid},
        {"PasswordInputSkin", F},
        {"PasswordInputSkin:focused", focused},
        {"PasswordInputSkin:invalid", invalid},
        {"PasswordInputSkin:valid", valid},
        {"PasswordInputNoCheckboxSkin", F},
        {"PasswordInputNoCheckboxSkin:focused", focused},
        {"PasswordInputNoCheckboxSkin:invalid", invalid},
        {"PasswordInputNoCheckboxSkin:valid", valid},
        {"DownloadManagerItem", F},
        {"DisplayBoxSkin", F},
        {"DropdownInputSkin", F},
        {"DropdownInputSkin:validating", focused},
        {"DropdownInputSkin:invalid", invalid},
        {"DropdownInputSkin:valid", valid},
        {"CVVInputSkin", F},
        {"CVVInputSkin:invalid", invalid},
        {"CVVInputSkin:valid", valid},
        {"RadioButtonSkin:upAndSelected", P},
        {"RadioButtonSkin:down", P},
        {"RadioButtonSkin:downAndSelected", P},
        {"RadioButtonSkin",
         {"chromeColor 0xA0A0A0", "TextInputGradientStart 0xFFFFFF", "TextInputGradientEnd 0xFFFFFF"}},
    };
    // ModalStoreLoginSkin precedes ModalPMLoginSkin here, and the brand table has them the other
    // way round. The two lists are therefore not interchangeable, and sharing one would alter the
    // row order of one table.
    for (const char* modal : {"ModalListSkin", "ModalNumPadSkin", "ModalDecimalNumPadSkin",
                              "ModalButtonDatePickerSkin", "ModalCardExpirySkin", "ModalLoginSkin",
                              "ModalStoreLoginSkin", "ModalPMLoginSkin", "ModalWebViewSkin"}) {
        rows.push_back({modal, M});
    }
    // The brand layer sets all eight of these properties again, so with both layers open none of
    // these values remains the only source. Four of them differ there, the gradient ends and the
    // strokes; the separator and the label colours are the same in both.
    rows.push_back({"DefaultListRenderer",
                    {"GradientStart 0x1F68A6", "GradientEnd 0x0F3D61", "OuterStroke 0x0A3252",
                     "InnerStroke 0x1776C6", "Seperator 0xCECECE", "itemLabel 0x000000",
                     "itemLabelShadow 0x000000", "itemLabelSelected 0xFFFFFF"}});
    // A selector of the base table alone, with four paddings of its own in place of `pad20`.
    rows.push_back({"LinkLabelDisplay",
                    {"fontWeight \"normal\"", "fontSize 24", "textAlign \"left\"", "title 0x01397D",
                     "leftPadding 14", "rightPadding 14", "topPadding 10", "bottomPadding 5"}});
    return rows;
}

// Returns 66 rows: 16 in the initialiser, then nine popups and 41 more from the single rows and
// loops below. The 22 selectors shared with the base theme complement its settings or override
// them: [view] has alpha 0 there and gains a backgroundColor here.
inline std::vector<Row> brandLayerRows() {
    // The same seven names that open the base theme's popup list. popupHeader and
    // popupHeaderShadow repeat the base values, so the visible difference lies in the other five
    // colours.
    const std::vector<std::string> H = {"headerContainerGradStart 0xFF4FFF",
                                        "headerContainerGradEnd 0xC622C6",
                                        "headerContainerOuterStroke 0xC622C6",
                                        "headerContainerInnerStroke 0xFF4FFF",
                                        "popupHeader 0xFFFFFF",
                                        "popupHeaderShadow 0x00182C",
                                        "popupHeaderError 0xEDC300"};
    // None of these three properties is in the base theme's plain button list, so its gradient,
    // radius and paddings stay beside them. The lobby test reads two of the results back: 0x424242
    // for the plain button and 0xDF2FE0 for Positive.
    const auto T = [](const char* chrome) {
        return std::vector<std::string>{"color 0xFFFFFF", "dropShadowColor 0x000000",
                                        std::string("chromeColor ") + chrome};
    };
    // Taken by the check box, the radio button and the dropdown, each inside AndroidOptionsView
    // only. The same skins elsewhere keep the base theme's values, such as title 0x222222 for the
    // check box where this has 0x000000.
    const std::vector<std::string> O = {"title 0x000000", "TextColor 0x000000", "chromeColor 0xAAAAAA",
                                        "TextInputGradientStart 0xD2D2D2", "TextInputGradientEnd 0xFFFFFF"};
    // Used in nine state rows. Unlike the base theme's list for those states it has no
    // symbolColor, so this layer leaves the symbol at 0xBFDB00.
    const std::vector<std::string> magenta = {"chromeColor 0xDF2FE0"};
    // `global` and [view] are among the selectors that the base theme has as well; "AndroidView
    // #loader" is the first that belongs to this layer alone, and the withdrawal test in the lobby
    // styles expects to see it removed first. In a selector like this the second element has an
    // empty type and only an id.
    std::vector<Row> rows = {
        {"global", {"modalTransparencyColor 0x000000"}},
        {"AndroidView #loader", {"symbolColor 0xFFFFFF"}},
        {"ModalLoginSkin #loader", {"symbolColor 0xFFFFFF"}},
        {"AndroidGameContainer #gameloader", {"symbolColor 0xFFFFFF"}},
        {"AndroidGameBrowser #CatagoryBrowserList",
         {"listGradientStart 0x76306C", "listGradientMiddle 0x6B2861", "listGradientEnd 0x5C1D53"}},
        {"AndroidGameBrowser #GameBrowserList",
         {"listGradientStart 0x000000", "listGradientMiddle 0x000000", "listGradientEnd 0x000000",
          "innerContainerBG 0xEDEDED", "innerContainerStroke 0xFFFFFF"}},
        {"[view]", {"backgroundColor 0xF9F9F9"}},
        {"[action bar]",
         {"casinoLogo image casinologo", "chromeColor 0x2A2A2A", "color 0xFFFFFF",
          "dropShadowColor 0x000000"}},
        {"SectionHeaderSkin", {"chromeColor 0x2A2A2A", "Heading 0xFFFFFF", "Shadow 0x000000"}},
        {"TabStrip", {"tabBackground 0x2A2A2A"}},
        {"AndroidFormView [button].TabButtonInactive",
         {"gradientStart 0x493246", "gradientEnd 0x713068", "outerStroke 0x713068", "color 0xFFFFFF"}},
        {"[button]", T("0x424242")},
        {"[button].Positive", T("0xDF2FE0")},
        {"[button].Negative", T("0x000000")},
        {"[button].Caution", T("0x5B00A2")},
        {"[button].PlayForReal", T("0xA32A99")},
    };
    for (const char* modal : {"ModalListSkin", "ModalNumPadSkin", "ModalDecimalNumPadSkin",
                              "ModalButtonDatePickerSkin", "ModalCardExpirySkin", "ModalLoginSkin",
                              "ModalPMLoginSkin", "ModalStoreLoginSkin", "ModalWebViewSkin"}) {
        rows.push_back({modal, H});
    }
    rows.push_back({"DefaultListRenderer",
                    {"GradientStart 0xFF4FFF", "GradientEnd 0xC622C6", "InnerStroke 0xFF4FFF",
                     "OuterStroke 0xC622C6", "Seperator 0xCECECE", "itemLabel 0x000000",
                     "itemLabelShadow 0x000000", "itemLabelSelected 0xFFFFFF"}});
    // Only in this layer, with nothing beneath it from the base theme. The loop below adds its
    // three states, which change the text colour alone.
    rows.push_back({"NavButtonSkin",
                    {"GradientStart 0x3A3A3A", "GradientEnd 0x2C2C2C", "outerStroke 0x2C2C2C",
                     "ContainerInnerStroke 0x2C2C2C", "ContainerTopStroke 0xFF4FFF", "color 0xA7A7A7"}});
    for (const char* state : {":upAndSelected", ":down", ":downAndSelected"}) {
        // The first part is made a std::string because two character pointers cannot be joined
        // with +.
        rows.push_back({std::string("NavButtonSkin") + state, {"color 0x77F7DF"}});
    }
    // Style class and image name are listed in pairs since one does not always follow from the
    // other: PromosButton goes with "promotions".
    const std::pair<const char*, const char*> tabs[] = {{"GamesButton", "games"},
                                                        {"BankingButton", "banking"},
                                                        {"PromosButton", "promotions"},
                                                        {"HelpButton", "help"},
                                                        {"OptionsButton", "options"}};
    // Gives four rows for each of the five tabs, 20 in all. GamesButton gets icons_tabbar_games_up
    // for its plain state and icons_tabbar_games_down for :upAndSelected, :down and
    // :downAndSelected, so a selected tab and a pressed one show the same picture.
    for (const auto& [styleClass, name] : tabs) {
        const std::string tab = std::string("[button-bar button].") + styleClass;
        rows.push_back({tab, {std::string("icon image icons_tabbar_") + name + "_up"}});
        for (const char* state : {":upAndSelected", ":down", ":downAndSelected"}) {
            rows.push_back({tab + state, {std::string("icon image icons_tabbar_") + name + "_down"}});
        }
    }
    // "*" with an id matches a list of whatever type by that id, and the renderer is then styled
    // inside it. Catagory is spelled as in the ids and class names of both tables; a corrected
    // spelling would be a different selector.
    rows.push_back({"*#CatagoryBrowserList CatagoryIconRenderer",
                    {"GradientStart 0xCC47CC", "GradientEnd 0xB036B0", "outerStroke 0x5C1D53",
                     "iconLabel 0xFFFFFF", "iconLabelSelected 0xFFFFFF"}});
    rows.push_back({"*#GameBrowserList GameIconRenderer",
                    {"GradientStart 0x424242", "GradientEnd 0x3C3C3C", "outerStroke 0xCC47CC",
                     "iconLabel 0x5C5E5E", "iconLabelSelected 0xFFFFFF"}});
    rows.push_back(
        {"AndroidOptionsView", {"Seperator 0xC4C4C4", "VersionInfo 0x949494", "TextColor 0x000000"}});
    // The plain row comes directly before its three states, and the radio button's block further
    // down repeats the pattern. Merging the loops would mix the two skins and change the row
    // order.
    rows.push_back({"AndroidOptionsView CheckBoxButtonSkin", O});
    for (const char* state : {":upAndSelected", ":down", ":downAndSelected"}) {
        rows.push_back({std::string("AndroidOptionsView CheckBoxButtonSkin") + state, magenta});
    }
    // The login popup's check box gets the three states but no plain row, so this layer leaves its
    // unselected look to the base theme.
    for (const char* state : {":upAndSelected", ":down", ":downAndSelected"}) {
        rows.push_back({std::string("ModalLoginSkin CheckBoxButtonSkin") + state, magenta});
    }
    rows.push_back({"AndroidOptionsView RadioButtonSkin", O});
    for (const char* state : {":upAndSelected", ":down", ":downAndSelected"}) {
        rows.push_back({std::string("AndroidOptionsView RadioButtonSkin") + state, magenta});
    }
    // The dropdown has only this plain row in the options view; its :validating, :invalid and
    // :valid states come from the base theme.
    rows.push_back({"AndroidOptionsView DropdownInputSkin", O});
    // Stops 1, 2 and 4 share one colour and only stop 3 is brighter. All four are written out
    // because each is a property of its own.
    rows.push_back({"PlayForRealSkin",
                    {"gradientStop1 0xDF2FE0", "gradientStop2 0xDF2FE0", "gradientStop3 0xF609F7",
                     "gradientStop4 0xDF2FE0", "strokeStop1 0x262626", "strokeStop2 0x262626",
                     "outerStroke 0xFFFFFF", "textColor 0xFFFFFF"}});
    return rows;
}

}  // namespace styling_test
