#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui::styles {

// Which components a style declaration applies to: a chain of elements from the outermost
// ancestor to the subject, or the one-element selector "global" whose values every component
// inherits.
class Selector {
public:
    enum class ConditionKind : std::uint8_t { styleClass, id, pseudo };

    struct Condition {
        ConditionKind kind;
        std::string value;
        bool operator==(const Condition&) const = default;
    };

    struct Element {
        // A qualified type name, UNIVERSAL, or empty for an element matched by its conditions alone.
        std::string type;
        std::vector<Condition> conditions;
        bool operator==(const Element&) const = default;
    };

    static constexpr std::string_view UNIVERSAL = "*";
    static constexpr std::string_view GLOBAL = "global";

    // Outermost first; at least one element.
    explicit Selector(std::vector<Element> chain);
    static Selector global();

    const std::vector<Element>& chain() const noexcept { return chain_; }
    const Element& subject() const noexcept { return chain_.back(); }
    bool isGlobal() const noexcept;

    // The text a style manager keeps the declaration under: the elements joined by one blank,
    // each its type followed by its conditions in order (".class", "#id", ":state"); "global" for
    // the global selector.
    const std::string& key() const noexcept { return key_; }

    static std::string keyOf(const std::vector<Element>& chain);

private:
    std::vector<Element> chain_;
    std::string key_;
};

}  // namespace platform::ui::styles
