#pragma once

#include <stdexcept>

namespace platform::system {

// A store that cannot be opened, read or written: the message names the file and why.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::system
