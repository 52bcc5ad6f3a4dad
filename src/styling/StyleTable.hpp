#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/styles/Selector.hpp"
#include "platform/ui/styles/StyleValue.hpp"

// The compiled form of a style sheet, and the few words both modules write their tables in.
namespace pocketforge::styling {

using platform::ui::styles::ImageReference;
using platform::ui::styles::Selector;
using platform::ui::styles::StyleValue;

struct Setting {
    std::string property;
    StyleValue value;
};
using Settings = std::vector<Setting>;

struct SelectorRow {
    std::vector<Selector::Element> chain;
    Settings settings;
    // The root of inherited values is rebuilt right after this selector.
    bool closesLeadingBlock = false;
    std::string key;
};
using StyleTable = std::vector<SelectorRow>;

// The module's own pictures by file name, made once with its class.
using ImageSet = std::map<std::string, ImageReference, std::less<>>;

namespace words {

// Type names: the lobby's under its package path, the UI framework's under the platform's.
inline constexpr std::string_view lobbyPackage = "pocketforge.lobby.";
inline constexpr std::string_view frameworkPackage = "platform.ui.";
inline constexpr std::string_view frameworkSkinPackage = "platform.ui.skins.";

// One element of a chain, built up by its conditions in order.
struct E {
    Selector::Element element;
    E cls(std::string_view value) const { return with(Selector::ConditionKind::styleClass, value); }
    E id(std::string_view value) const { return with(Selector::ConditionKind::id, value); }
    E state(std::string_view value) const { return with(Selector::ConditionKind::pseudo, value); }

private:
    E with(Selector::ConditionKind kind, std::string_view value) const {
        E next = *this;
        next.element.conditions.push_back({kind, std::string(value)});
        return next;
    }
};

inline E lobby(std::string_view name) {
    return E{{std::string(lobbyPackage) + std::string(name), {}}};
}
inline E framework(std::string_view name) {
    return E{{std::string(frameworkPackage) + std::string(name), {}}};
}
inline E anyType() {
    return E{{std::string(Selector::UNIVERSAL), {}}};
}
inline E noType() {
    return E{{std::string(), {}}};
}

// The UI framework's component types by role.
inline E application() {
    return framework("Application");
}
inline E view() {
    return framework("View");
}
inline E actionBar() {
    return framework("ActionBar");
}
inline E button() {
    return framework("Button");
}
inline E buttonBar() {
    return framework("ButtonBar");
}
inline E buttonBarButton() {
    return framework("ButtonBarButton");
}
inline E checkBox() {
    return framework("CheckBox");
}
inline E radioButton() {
    return framework("RadioButton");
}
inline E textInput() {
    return framework("TextInput");
}
inline E image() {
    return framework("Image");
}
inline E list() {
    return framework("List");
}
inline E verticalScrollBar() {
    return framework("VScrollBar");
}
inline E horizontalScrollBar() {
    return framework("HScrollBar");
}

inline StyleValue num(double value) {
    return value;
}
inline StyleValue rgb(std::uint32_t value) {
    return platform::ui::styles::Colour{value};
}
inline StyleValue text(std::string_view value) {
    return std::string(value);
}
inline StyleValue lobbySkin(std::string_view name) {
    return platform::ui::styles::SkinClass{std::string(lobbyPackage) + std::string(name)};
}
inline StyleValue frameworkSkin(std::string_view name) {
    return platform::ui::styles::SkinClass{std::string(frameworkSkinPackage) + std::string(name)};
}
// The UI framework's four mobile skins by role.
inline StyleValue mobileSkin() {
    return frameworkSkin("MobileSkin");
}
inline StyleValue imageSkin() {
    return frameworkSkin("ImageSkin");
}
inline StyleValue textInputSkin() {
    return frameworkSkin("TextInputSkin");
}
inline StyleValue checkBoxSkin() {
    return frameworkSkin("CheckBoxSkin");
}

// Settings joined in order.
inline Settings join(std::initializer_list<Settings> parts) {
    Settings all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// `base` with the values of `changes` in place of its own, each where it stands.
inline Settings but(Settings base, const Settings& changes) {
    for (const auto& change : changes) {
        for (auto& setting : base) {
            if (setting.property == change.property) {
                setting.value = change.value;
            }
        }
    }
    return base;
}

// Builds the table row by row.
class TableBuilder {
public:
    TableBuilder& add(std::initializer_list<E> chain, Settings settings) {
        SelectorRow row;
        for (const auto& element : chain) {
            row.chain.push_back(element.element);
        }
        row.settings = std::move(settings);
        row.key = Selector::keyOf(row.chain);
        table_.push_back(std::move(row));
        return *this;
    }
    TableBuilder& global(Settings settings) {
        return add({E{{std::string(Selector::GLOBAL), {}}}}, std::move(settings));
    }
    // The root of inherited values is rebuilt after the row added last.
    TableBuilder& closeLeadingBlock() {
        table_.back().closesLeadingBlock = true;
        return *this;
    }
    StyleTable take() { return std::move(table_); }

private:
    StyleTable table_;
};

}  // namespace words
}  // namespace pocketforge::styling
