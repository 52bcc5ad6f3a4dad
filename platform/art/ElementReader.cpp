/*
 * Reads attributes and children of a package's XML strictly: a value is either returned checked or
 * refused with an ArtError that says where it stood. Each reader pairs a node with a trail linking
 * back to the reader it came from, and fail walks that trail to build the message, so the path
 * costs no text until something goes wrong. The numeric getters all end in checked, which applies
 * one NumberRule to one written number. Callers are expected to name the attributes and children
 * they allow, as whatever they do not check goes unreported.
 */
#include "platform/art/ElementReader.hpp"

#include <algorithm>
#include <cmath>

#include "platform/art/ArtError.hpp"
#include "platform/lang/Conversions.hpp"

namespace platform::art::detail {

namespace {

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string attributeLabel(std::string_view name) {
    return "attribute " + inQuotes(name);
}

// The step an element adds to the path: its kind and the first attribute that tells it apart.
std::string stepOf(const xml::Node& node) {
    // The order of the keys decides: an element with name="reel" and index="2" becomes its kind
    // followed by "reel", and the index is left out. With none of the keys the kind stands alone.
    std::string step(node.name());
    for (std::string_view key : {"id", "name", "index", "symbol", "key"}) {
        if (std::optional<std::string_view> value = node.attribute(key)) {
            return step + " " + inQuotes(*value);
        }
    }
    return step;
}

// Compares ASCII ranges directly, so the answer does not depend on the locale.
bool isIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$';
}

// The empty test must come first, as front() on an empty view is undefined. A digit is accepted
// anywhere but at the start.
bool isIdentifier(std::string_view part) {
    return !part.empty() && isIdentifierStart(part.front()) &&
           std::ranges::all_of(part, [](char c) { return isIdentifierStart(c) || (c >= '0' && c <= '9'); });
}

// Strips spaces only, not tabs or line breaks. Once a first other character is found a last one
// exists too, so the length is at least 1.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Recurses up to the root, whose own text is its `where`, then adds one step per level on the way
// back. An empty `where` adds no separator: a clip "a" holding a frame with index 3 reads clip "a"
// / frame "3".
std::string ElementReader::Trail::path() const {
    if (!up) {
        return where;
    }
    std::string before = up->path();
    return (before.empty() ? "" : before + " / ") + stepOf(node);
}

ElementReader::ElementReader(xml::Node node, std::string package, std::string where)
    : node_(std::move(node)),
      trail_(std::make_shared<const Trail>(
          Trail{.up = nullptr, .node = {}, .package = std::move(package), .where = std::move(where)})) {}

// The children hold the parent's trail by shared pointer, so they can outlive this reader and
// still report their full path. The package name is left empty in them, being kept at the root.
std::vector<ElementReader> ElementReader::children() const {
    std::vector<ElementReader> readers;
    for (const xml::Node& child : node_.children()) {
        readers.push_back(ElementReader(
            child,
            std::make_shared<const Trail>(Trail{.up = trail_, .node = child, .package = {}, .where = {}})));
    }
    return readers;
}

void ElementReader::fail(std::string_view why) const {
    const std::string where = trail_->path();
    throw ArtError("art package " + inQuotes(trail_->packageName()) + ": " +
                   (where.empty() ? "" : where + ": ") + std::string(why));
}

void ElementReader::allowAttributes(std::initializer_list<std::string_view> names) const {
    allowAttributes(std::span(names.begin(), names.size()));
}

// Stops at the first name not listed. A misspelt optional attribute is thus an error instead of
// silently giving the fallback.
void ElementReader::allowAttributes(std::span<const std::string_view> names) const {
    for (const xml::Attribute& attribute : node_.attributes()) {
        if (std::ranges::find(names, attribute.name) == names.end()) {
            fail("unknown " + attributeLabel(attribute.name) + " on <" + std::string(kind()) + ">");
        }
    }
}

void ElementReader::allowNoChildren() const {
    if (const std::vector<xml::Node> children = node_.children(); !children.empty()) {
        fail("unknown element <" + std::string(children.front().name()) + "> inside <" + std::string(kind()) +
             ">");
    }
}

// Only absence is refused here; an empty value is returned, and text and checked refuse it
// themselves.
std::string_view ElementReader::required(std::string_view name) const {
    const std::optional<std::string_view> value = node_.attribute(name);
    if (!value) {
        fail(attributeLabel(name) + " is missing");
    }
    return *value;
}

std::string ElementReader::text(std::string_view name) const {
    const std::string_view value = required(name);
    if (value.empty()) {
        fail(attributeLabel(name) + " is empty");
    }
    return std::string(value);
}

std::string ElementReader::textOr(std::string_view name, std::string_view fallback) const {
    return std::string(node_.attributeOr(name, fallback));
}

// Takes one dotted part per turn: "brx.ScoreClip" gives "brx", then "ScoreClip", then ends at the
// missing dot. An empty name, a doubled dot or a dot at either end leaves an empty part and is
// refused.
bool ElementReader::isClassName(std::string_view name) {
    for (std::size_t start = 0;;) {
        const std::size_t dot = name.find('.', start);
        if (!isIdentifier(name.substr(start, dot - start))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        start = dot + 1;
    }
}

// A missing attribute gives an empty string, meaning no class, but one that is present and empty
// is refused.
std::string ElementReader::classNameOr(std::string_view name) const {
    const std::optional<std::string_view> value = node_.attribute(name);
    if (value && !isClassName(*value)) {
        fail(attributeLabel(name) + " is not a class name (dotted identifiers): " + inQuotes(*value));
    }
    return std::string(value.value_or(""));
}

// `item` is 0 for an attribute holding a single number, and counts from 1 within a list so that
// the message can point at the entry.
double ElementReader::checked(std::string_view name, std::size_t item, std::string_view written,
                              NumberRule rule) const {
    const auto label = [&] {
        return (item == 0 ? "" : "item " + std::to_string(item) + " of ") + attributeLabel(name);
    };
    // Tested before the conversion, so that blank text gets its own message and does not reach
    // toNumber.
    if (trimmed(written).empty()) {
        fail(label() + " is empty");
    }
    const double value = lang::toNumber(written);
    // Must precede the range test: NaN compares false with both bounds and would pass it.
    if (!std::isfinite(value)) {
        fail(label() + " is not a finite number: " + inQuotes(written));
    }
    if (rule.whole && value != std::trunc(value)) {
        fail(label() + " must be a whole number, not " + lang::numberToText(value));
    }
    // Both bounds are allowed values. A rule without an upper limit is worded "at least 0", one
    // with it "from 0 to 10".
    if (value < rule.min || value > rule.max) {
        const std::string bounds = rule.max == kAnyNumber.max ? "at least " + lang::numberToText(rule.min)
                                                              : "from " + lang::numberToText(rule.min) +
                                                                    " to " + lang::numberToText(rule.max);
        fail(label() + " must be " + bounds + ", not " + lang::numberToText(value));
    }
    return value;
}

double ElementReader::number(std::string_view name, NumberRule rule) const {
    return checked(name, 0, required(name), rule);
}

// The fallback is returned as given, without being held to the rule.
double ElementReader::numberOr(std::string_view name, double fallback, NumberRule rule) const {
    const std::optional<std::string_view> value = node_.attribute(name);
    return value ? checked(name, 0, *value, rule) : fallback;
}

// The list has at least one number. "1,2," fails at item 3, the empty text after the last comma,
// and an empty attribute fails at item 1.
std::vector<double> ElementReader::numberList(std::string_view name, NumberRule rule) const {
    std::vector<double> numbers;
    std::string_view rest = required(name);
    for (std::size_t item = 1;; ++item) {
        const std::size_t comma = rest.find(',');
        numbers.push_back(checked(name, item, rest.substr(0, comma), rule));
        if (comma == std::string_view::npos) {
            return numbers;
        }
        rest.remove_prefix(comma + 1);
    }
}

std::uint32_t ElementReader::color(std::string_view name) const {
    return static_cast<std::uint32_t>(number(name, kColorNumber));
}

// The fallback passes through a double and back unchanged, as a double holds every 32-bit integer
// exactly.
std::uint32_t ElementReader::colorOr(std::string_view name, std::uint32_t fallback) const {
    return static_cast<std::uint32_t>(numberOr(name, fallback, kColorNumber));
}

bool ElementReader::booleanOr(std::string_view name, bool fallback) const {
    return choiceOr<bool>(name, {{"true", true}, {"false", false}}, fallback);
}

// No `written` value means the attribute is absent, which gets a message of its own; otherwise the
// refused word is quoted beside the accepted ones.
void ElementReader::failChoice(std::string_view name, const std::string& words,
                               std::optional<std::string_view> written) const {
    if (!written) {
        fail(attributeLabel(name) + " is missing; it is one of " + words);
    }
    fail(attributeLabel(name) + " must be one of " + words + ", not " + inQuotes(*written));
}

}  // namespace platform::art::detail
