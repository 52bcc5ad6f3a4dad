#pragma once

#include <string_view>

#include "sim/host/SourcedFile.hpp"

namespace sim::host {

// Where the host finds the files a module asks for.
class FileSource {
public:
    virtual ~FileSource() = default;

    // Throws FileNotServed whose what() gives the name and the reason.
    virtual SourcedFile read(std::string_view name) const = 0;
};

}  // namespace sim::host
