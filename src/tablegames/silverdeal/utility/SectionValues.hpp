#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/xml/Node.hpp"

namespace brx::corvid::tablegames::silverdeal::utility {

// Reading the table's configuration sections, where an absent element or value reads as 0.
class SectionValues {
public:
    SectionValues() = delete;

    // The element down the path of child names; an empty node when one is missing.
    static platform::xml::Node at(const platform::xml::Node& section,
                                  std::initializer_list<std::string_view> path);
    // The attribute as a number; absent, empty or junk is 0.
    static double number(const platform::xml::Node& element, std::string_view attribute);
    static double number(const platform::xml::Node& section, std::initializer_list<std::string_view> path,
                         std::string_view attribute);
    // A comma-separated list of chip values. Each must be a whole number above 0: a chip of 0 or
    // less would never reduce an amount, so it is refused with std::invalid_argument naming `where`.
    static std::vector<std::int32_t> chipList(std::string_view text, std::string_view where);
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
