#pragma once

#include <stdexcept>

namespace platform::art {

// A package that cannot be read: the message names the package, the element and why.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::art
