/*
 * Reads one field element into typed settings, applying defaults and refusing a field without an
 * id or resource. The resource, formatter, group and region are kept as names only;
 * VectorStringFactory resolves them when it builds a field.
 */
#include "games/components/ui/factories/VectorStringConfig.hpp"

#include <stdexcept>

#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::components::ui::factories {

namespace {

using platform::lang::toInt32;
using platform::lang::toNumber;
using platform::lang::toUint32;

// Absent and empty attributes take the default; other text follows the runtime's number rule, junk
// reading as 0.
std::int32_t integer(const platform::xml::Node& field, std::string_view name, std::int32_t fallback) {
    const auto text = field.attribute(name);
    // With a fallback of 2, an empty attribute gives 2 but "abc" gives 0.
    return text && !text->empty() ? toInt32(toNumber(*text)) : fallback;
}

// Empty counts as absent, so code that tests only for presence never looks up an empty name.
std::optional<std::string> named(const platform::xml::Node& field, std::string_view name) {
    const auto text = field.attribute(name);
    return text && !text->empty() ? std::optional<std::string>(*text) : std::nullopt;
}

}  // namespace

VectorStringConfig::VectorStringConfig(const platform::xml::Node& field) {
    setClassDescription(CLASS_DESCRIPTION);
    id = field.attributeOr("id", "");
    // Checked before the resource, whose error message names the field by this id.
    if (id.empty()) {
        throw std::runtime_error("A textfield definition must have an id.");
    }
    container = field.attributeOr("resource", "");
    if (container.empty()) {
        throw std::runtime_error("Invalid container specified for textfield " + id + ".");
    }
    prefix = field.attributeOr("prefix", "");
    initialText = field.attributeOr("text", "");
    horizontalGap = integer(field, "horizontalGap", 0);
    verticalGap = integer(field, "verticalGap", 0);
    // The value is read as signed and then converted, so a negative number wraps to a large
    // unsigned one.
    horizontalAlign = static_cast<unsigned>(integer(field, "horizontalAlign", 2));
    verticalAlign = static_cast<unsigned>(integer(field, "verticalAlign", 2));
    direction = static_cast<unsigned>(integer(field, "direction", 0));
    // Only the exact text "1" switches this on; "true" leaves it off.
    resizable = field.attributeOr("resizable", "") == "1";
    // Unlike the gaps, these two have no fallback: a missing attribute goes through toNumber() as
    // empty text.
    maxWidth = toUint32(toNumber(field.attributeOr("maxWidth", "")));
    minScale = toNumber(field.attributeOr("minScale", ""));
    const auto autoResizeText = field.attributeOr("autoResize", "");
    // On by default, unlike resizable: a missing or empty attribute means true, and other text
    // than "1" means false.
    autoResize = autoResizeText.empty() || autoResizeText == "1";
    formatter = named(field, "formatter");
    group = named(field, "group");
    region = named(field, "region");
}

}  // namespace brx::corvid::games::components::ui::factories
