#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/art/LoadedPackage.hpp"
#include "platform/host/FileRequest.hpp"
#include "platform/xml/Node.hpp"

namespace platform::host {

// What arrives for a FileRequest. Only the member of the request's content type is filled; a file
// the host could not give arrives all the same, with that member empty (an empty node, no bytes, no
// package), and `failure` saying why.
struct FileResponse {
    FileRequest request;
    xml::Node xml;
    std::vector<std::byte> bytes;
    art::LoadedPackage package;
    std::string failure;

    bool failed() const noexcept { return !failure.empty(); }
};

}  // namespace platform::host
