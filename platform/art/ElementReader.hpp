#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/art/NumberRule.hpp"
#include "platform/xml/Node.hpp"

namespace platform::art::detail {

// One element of a package being read, with the path to it, so that every refusal names the
// package, the element and why: art package "table": clip "Score" / frame "2": why. Numbers are
// read by the runtime's number rule, but must be given (an empty one is refused, not 0) and finite.
class ElementReader {
public:
    template <class Value>
    using Choices = std::initializer_list<std::pair<std::string_view, Value>>;

    ElementReader(xml::Node node, std::string package, std::string where = "");

    const xml::Node& node() const noexcept { return node_; }
    std::string_view kind() const { return node_.name(); }
    // The element's child elements, each with its step added to the path.
    std::vector<ElementReader> children() const;

    [[noreturn]] void fail(std::string_view why) const;

    // Refuses any attribute not named, so that a misspelt one is not silently left at its default.
    void allowAttributes(std::initializer_list<std::string_view> names) const;
    void allowAttributes(std::span<const std::string_view> names) const;
    // Refuses child elements where none belong.
    void allowNoChildren() const;
    bool has(std::string_view name) const { return node_.attribute(name).has_value(); }

    // A required attribute, which must not be empty.
    std::string text(std::string_view name) const;
    std::string textOr(std::string_view name, std::string_view fallback) const;
    // Dotted class names ("brx.corvid.Card", "ChipStack"); empty when the attribute is absent.
    std::string classNameOr(std::string_view name) const;
    static bool isClassName(std::string_view name);

    double number(std::string_view name, NumberRule rule = kAnyNumber) const;
    double numberOr(std::string_view name, double fallback, NumberRule rule = kAnyNumber) const;
    // Comma-separated numbers, each held to the rule.
    std::vector<double> numberList(std::string_view name, NumberRule rule = kAnyNumber) const;
    std::uint32_t color(std::string_view name) const;
    std::uint32_t colorOr(std::string_view name, std::uint32_t fallback) const;
    // Only "true" and "false".
    bool booleanOr(std::string_view name, bool fallback) const;

    template <class Value>
    Value choice(std::string_view name, Choices<Value> choices) const {
        return choiceOr(name, choices, std::optional<Value>());
    }
    template <class Value>
    Value choiceOr(std::string_view name, Choices<Value> choices, std::optional<Value> fallback) const {
        const std::optional<std::string_view> written = node_.attribute(name);
        if (!written && fallback) {
            return *fallback;
        }
        const std::string_view value = written.value_or("");
        for (const auto& [word, choice] : choices) {
            if (word == value) {
                return choice;
            }
        }
        failChoice(name, wordsOf(choices), written);
    }

private:
    template <class Value>
    static std::string wordsOf(Choices<Value> choices) {
        std::string words;
        for (const auto& choice : choices) {
            words += (words.empty() ? "" : ", ") + std::string(choice.first);
        }
        return words;
    }

    // The steps to an element, put into words only when a refusal names them: a package's elements
    // are many and sound, and building each one's path as it is read would cost most of the read.
    struct Trail {
        std::shared_ptr<const Trail> up;  // none at the element the reader began with
        xml::Node node;                   // the step this trail adds; none at the beginning
        std::string package;              // at the beginning only
        std::string where;                // at the beginning only

        const std::string& packageName() const { return up ? up->packageName() : package; }
        std::string path() const;
    };

    ElementReader(xml::Node node, std::shared_ptr<const Trail> trail)
        : node_(std::move(node)), trail_(std::move(trail)) {}

    std::string_view required(std::string_view name) const;
    // `written` for the attribute `name` (its `item`th comma-separated part, counted from 1; 0 for
    // the whole attribute).
    double checked(std::string_view name, std::size_t item, std::string_view written, NumberRule rule) const;
    [[noreturn]] void failChoice(std::string_view name, const std::string& words,
                                 std::optional<std::string_view> written) const;

    xml::Node node_;
    std::shared_ptr<const Trail> trail_;
};

}  // namespace platform::art::detail
