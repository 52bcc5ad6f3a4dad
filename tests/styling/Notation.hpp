/*
 * Translates the short notation of the style tables into full names, so that the expected rows
 * stay readable. Selector text goes through chainOf(), which cuts it into elements and has
 * qualifiedType() expand each type; setting text goes through qualifiedSetting(), which touches
 * skin names only. Row is the unit the tables are made of, and but() and plus() derive one list of
 * settings from another. All functions work on copies and keep no state beyond their constant name
 * maps.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/styles/Selector.hpp"

namespace styling_test {

using platform::ui::styles::Selector;

// The style tables written as the lobby's designers write them: lobby types by class name, the UI
// framework's by a role word in brackets ("[button].Positive", "AndroidGameBrowser *#GameBrowserList
// [vertical scroll bar]"), and the same read into the chain a style manager keys.
inline std::string qualifiedType(std::string_view written) {
    // The transparent comparator std::less<> lets find() take the string_view without building a
    // string.
    static const std::map<std::string, std::string, std::less<>> roles = {
        {"[application]", "Application"},
        {"[view]", "View"},
        {"[action bar]", "ActionBar"},
        {"[button]", "Button"},
        {"[button bar]", "ButtonBar"},
        {"[button-bar button]", "ButtonBarButton"},
        {"[check box]", "CheckBox"},
        {"[radio button]", "RadioButton"},
        {"[text input]", "TextInput"},
        {"[image]", "Image"},
        {"[list]", "List"},
        {"[vertical scroll bar]", "VScrollBar"},
        {"[horizontal scroll bar]", "HScrollBar"}};
    // The empty case comes first since front() needs at least one character. It is a real input:
    // "#loader" has no type before its mark. "*" and "global" also stay as written.
    if (written.empty() || written == "*" || written == "global") {
        return std::string(written);
    }
    if (written.front() == '[') {
        const auto role = roles.find(written);
        if (role == roles.end()) {
            // A mistyped role stops the test here instead of passing as a lobby type.
            throw std::invalid_argument("no role " + std::string(written));
        }
        return "platform.ui." + role->second;
    }
    return "pocketforge.lobby." + std::string(written);
}

// Reads a selector left to right, outermost element first. "AndroidGameBrowser *#GameBrowserList
// [vertical scroll bar]" gives three elements: pocketforge.lobby.AndroidGameBrowser, then "*" with
// the id GameBrowserList, then platform.ui.VScrollBar. Extra spaces are skipped, and empty text
// gives an empty chain.
inline std::vector<Selector::Element> chainOf(std::string_view text) {
    std::vector<Selector::Element> chain;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        Selector::Element element;
        std::size_t end = at;
        // Role words may hold spaces, so a bracketed type runs to its closing bracket and not to
        // the next space.
        if (text[at] == '[') {
            end = text.find(']', at) + 1;
        } else {
            while (end < text.size() && text[end] != ' ' && text[end] != '.' && text[end] != '#' &&
                   text[end] != ':') {
                ++end;
            }
        }
        element.type = qualifiedType(text.substr(at, end - at));
        at = end;
        // Each turn takes one mark and the name after it, so conditions can be chained on one
        // element. For "[button].Positive" the mark is '.' and the name Positive, a style class; a
        // mark that is neither '.' nor '#' counts as a pseudo state.
        while (at < text.size() && text[at] != ' ') {
            const char mark = text[at++];
            std::size_t stop = at;
            while (stop < text.size() && text[stop] != ' ' && text[stop] != '.' && text[stop] != '#' &&
                   text[stop] != ':') {
                ++stop;
            }
            const auto kind = mark == '.'   ? Selector::ConditionKind::styleClass
                              : mark == '#' ? Selector::ConditionKind::id
                                            : Selector::ConditionKind::pseudo;
            element.conditions.push_back({kind, std::string(text.substr(at, stop - at))});
            at = stop;
        }
        chain.push_back(std::move(element));
    }
    return chain;
}

// A setting as describe() writes it, with a skin written by class name (a lobby skin) or by role
// ("skin [mobile]").
inline std::string qualifiedSetting(std::string setting) {
    static const std::map<std::string, std::string, std::less<>> frameworkSkins = {
        {"[mobile]", "MobileSkin"},
        {"[image]", "ImageSkin"},
        {"[text input]", "TextInputSkin"},
        {"[check box]", "CheckBoxSkin"}};
    // The spaces on both sides keep the property name skinClass from matching. In "skinClass skin
    // [mobile]" the match is at 9 and the name starts at 9 + 6 = 15, which gives "skinClass skin
    // platform.ui.skins.MobileSkin". A name not in the map gets the lobby prefix.
    const auto skin = setting.find(" skin ");
    if (skin == std::string::npos) {
        return setting;
    }
    const std::string name = setting.substr(skin + 6);
    const auto role = frameworkSkins.find(name);
    return setting.substr(0, skin + 6) +
           (role != frameworkSkins.end() ? "platform.ui.skins." + role->second : "pocketforge.lobby." + name);
}

// One selector with its settings, each written as "property value". The first space ends the
// property, so values may contain spaces.
struct Row {
    std::string selector;
    std::vector<std::string> settings;
};

// `base` with each "property value" of `changes` in place of the same property's.
inline std::vector<std::string> but(std::vector<std::string> base, const std::vector<std::string>& changes) {
    for (const auto& change : changes) {
        const std::string property = change.substr(0, change.find(' '));
        for (auto& setting : base) {
            if (setting.substr(0, setting.find(' ')) == property) {
                setting = change;
            }
        }
    }
    return base;
}

// Appends without looking for repeated properties, so the two lists should not share one. The
// order of the arguments is the order of the result.
inline std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace styling_test
