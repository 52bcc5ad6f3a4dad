#pragma once

#include <string_view>

namespace platform::xml {

// One attribute as written in the document; the views live as long as the document.
struct Attribute {
    std::string_view name;
    std::string_view value;

    friend bool operator==(const Attribute&, const Attribute&) = default;
};

}  // namespace platform::xml
