/*
 * Reads the felt's bet rectangles from an XML section into a grid, refusing a malformed section
 * with std::invalid_argument. read() first has groups() check the elements' names, order and rect
 * counts, then converts each rect through number() and stores it under its reversed index. As each
 * failed check throws, a caller gets a full grid or none.
 */
#include "games/roulette/felt/FeltHitArea.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "games/roulette/constants/Constants.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::roulette::felt {

namespace {

// Rects further out than this are refused: far beyond any felt.
constexpr double COORDINATE_LIMIT = 1'000'000;

// Returns the exception instead of throwing it, so the throw stays visible at each check.
std::invalid_argument refused(const std::string& what) {
    return std::invalid_argument("felthitarea: " + what);
}

}  // namespace

std::vector<platform::xml::Node> FeltHitArea::groups(const platform::xml::Node& section) {
    if (!section) {
        throw refused("the section is missing");
    }
    const auto found = section.children();
    // Runs to the end of the longer list, so missing and extra groups are both caught: with ten
    // elements, g = 9 expects "nothing" and is refused.
    for (std::size_t g = 0; g < found.size() || g < GROUP_ELEMENTS.size(); ++g) {
        const std::string_view expected = g < GROUP_ELEMENTS.size() ? GROUP_ELEMENTS[g] : "nothing";
        const std::string given = g < found.size() ? "<" + std::string(found[g].name()) + ">" : "nothing";
        // The size tests come first, so that found[g] isn't read past its end.
        if (g >= found.size() || g >= GROUP_ELEMENTS.size() || found[g].name() != expected) {
            throw refused("group " + std::to_string(g) + " should be <" + std::string(expected) + ">, not " +
                          given);
        }
        const auto rects = found[g].children();
        const auto wanted = static_cast<std::size_t>(constants::Constants::BET_GROUPS[g]);
        for (const auto& rect : rects) {
            if (rect.name() != "rect") {
                throw refused("<" + std::string(expected) + "> holds <" + std::string(rect.name()) + ">");
            }
        }
        if (rects.size() != wanted) {
            throw refused("<" + std::string(expected) + "> holds " + std::to_string(rects.size()) +
                          " rects, not " + std::to_string(wanted));
        }
    }
    return found;
}

double FeltHitArea::number(const platform::xml::Node& rect, std::string_view attribute,
                           std::string_view group) {
    const auto text = rect.attribute(attribute);
    // Missing or empty text becomes NAN, so it fails the same finite test as text that is no
    // number.
    const double value = text && !text->empty() ? platform::lang::toNumber(*text) : NAN;
    if (!std::isfinite(value) || std::abs(value) > COORDINATE_LIMIT) {
        throw refused("rect \"" + std::string(rect.attributeOr("id", "")) + "\" of <" + std::string(group) +
                      "> has no usable " + std::string(attribute) + " (\"" + std::string(text.value_or("")) +
                      "\")");
    }
    return value;
}

FeltHitArea::Grid FeltHitArea::read(const platform::xml::Node& section) {
    const auto elements = groups(section);
    Grid grid;
    for (std::size_t g = 0; g < GROUP_ELEMENTS.size(); ++g) {
        const auto rects = elements[g].children();
        const std::size_t n = rects.size();
        grid[g].resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            const auto& rect = rects[k];
            // Numbering runs backwards: in a group of 3 rects the first (k = 0) becomes spot 2 and
            // the last becomes spot 0.
            const std::size_t spot = n - 1 - k;
            // Only the top edge is truncated and moved down by 2: y = 41.7 gives 43, while a width
            // of 30.5 stays as it is.
            FeltRectButton::Rect area{
                number(rect, "x", GROUP_ELEMENTS[g]), std::trunc(number(rect, "y", GROUP_ELEMENTS[g])) + 2,
                number(rect, "width", GROUP_ELEMENTS[g]), number(rect, "height", GROUP_ELEMENTS[g])};
            // The spot keeps its own grid position as its two ids, which lets FeltController find
            // it again from hit_.
            grid[g][spot] = FeltRectButton(area, std::string(rect.attributeOr("id", "")),
                                           static_cast<std::int32_t>(g), static_cast<std::int32_t>(spot));
        }
    }
    return grid;
}

}  // namespace brx::corvid::games::roulette::felt
