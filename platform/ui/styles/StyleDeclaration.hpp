#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ui/styles/Selector.hpp"
#include "platform/ui/styles/StyleValue.hpp"

namespace platform::ui::styles {

class IStyleManager;

// The local property values a style manager keeps for one selector. A declaration tells the
// manager that holds it of every change, so that the manager can restyle what it matches; once
// the manager has let it go it tells no one.
class StyleDeclaration {
public:
    StyleDeclaration(Selector selector, IStyleManager* owner);
    StyleDeclaration(const StyleDeclaration&) = delete;
    StyleDeclaration& operator=(const StyleDeclaration&) = delete;

    const Selector& selector() const noexcept { return selector_; }
    const std::string& key() const noexcept { return selector_.key(); }

    // The local value of `property` (names are case-sensitive), or null.
    const StyleValue* local(std::string_view property) const;
    // A later set of the same property replaces the value.
    void setLocal(std::string_view property, StyleValue value);
    // Nothing happens when the property has no local value.
    void clearLocal(std::string_view property);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };
    using Values = std::unordered_map<std::string, StyleValue, NameHash, std::equal_to<>>;
    const Values& locals() const noexcept { return values_; }

    // The manager no longer holds it.
    void detach() noexcept { owner_ = nullptr; }

private:
    Selector selector_;
    IStyleManager* owner_;
    Values values_;
};

}  // namespace platform::ui::styles
