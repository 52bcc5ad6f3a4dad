#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "games/roulette/felt/FeltRectButton.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::roulette::felt {

// The bet spots' rectangles of <felthitarea>: nine group elements in the bet groups' order, each
// with exactly its group's number of <rect id x y width height>, numbered from the last (the first
// rect of a group is its highest spot).
class FeltHitArea {
public:
    static constexpr std::array<std::string_view, 9> GROUP_ELEMENTS = {
        "even", "dozens", "single", "split", "street", "square", "basket", "line", "special"};
    using Grid = std::array<std::vector<FeltRectButton>, 9>;

    FeltHitArea() = delete;

    // The felt input's rectangles (top = trunc(y) + 2). A section whose groups are missing, extra, out
    // of order or of another size, or whose rects lack a number, is refused with std::invalid_argument
    // naming the group and rect.
    static Grid read(const platform::xml::Node& section);
    // The group elements, checked as read() checks them.
    static std::vector<platform::xml::Node> groups(const platform::xml::Node& section);
    // A rect's attribute as a number; std::invalid_argument naming it when it is none.
    static double number(const platform::xml::Node& rect, std::string_view attribute, std::string_view group);
};

}  // namespace brx::corvid::games::roulette::felt
