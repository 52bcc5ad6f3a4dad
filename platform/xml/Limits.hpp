#pragma once

#include <cstddef>

namespace platform::xml {

// Bounds on what a parse accepts; the XML comes from outside.
struct Limits {
    std::size_t maxBytes = 16 * 1024 * 1024;
};

}  // namespace platform::xml
