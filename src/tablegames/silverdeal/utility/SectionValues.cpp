/*
 * Reads numbers from configuration nodes leniently, with 0 for what is absent, but chip lists
 * strictly, with an exception for a bad item.
 */
#include "tablegames/silverdeal/utility/SectionValues.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/lang/Conversions.hpp"

namespace brx::corvid::tablegames::silverdeal::utility {

using platform::xml::Node;

Node SectionValues::at(const Node& section, std::initializer_list<std::string_view> path) {
    Node node = section;
    for (const auto name : path) {
        if (!node) {
            break;
        }
        node = node.child(name);
    }
    return node;
}

double SectionValues::number(const Node& element, std::string_view attribute) {
    if (!element) {
        return 0;
    }
    const double value = element.attributeNumber(attribute);
    // NaN would spread through later arithmetic, so it becomes 0 here.
    return std::isnan(value) ? 0 : value;
}

double SectionValues::number(const Node& section, std::initializer_list<std::string_view> path,
                             std::string_view attribute) {
    return number(at(section, path), attribute);
}

std::vector<std::int32_t> SectionValues::chipList(std::string_view text, std::string_view where) {
    std::vector<std::int32_t> chips;
    std::size_t start = 0;
    // For "5,25,100" start goes 0, 2, 5 and then 9, past the size of 8. With "5," it stops at 2,
    // equal to the size, so the empty last item is still examined; an empty text gives an empty
    // list.
    while (start <= text.size() && !text.empty()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        const double value = platform::lang::toNumber(item);
        // Written as a negation so that NaN is caught too; the upper bound keeps the cast within
        // 32 bits.
        if (!(value >= 1) || value != std::floor(value) || value > 2147483647.0) {
            throw std::invalid_argument(std::string(where) + ": the chip value \"" + std::string(item) +
                                        "\" is no whole number above 0");
        }
        chips.push_back(static_cast<std::int32_t>(value));
        start = comma + 1;
    }
    return chips;
}

}  // namespace brx::corvid::tablegames::silverdeal::utility
