#pragma once

#include <cstdint>
#include <string>

namespace platform::host {

// A file the module asks the host for. The host answers every request with exactly one
// ApiFileLoadEvent COMPLETE carrying this request back.
struct FileRequest {
    enum class ContentType : std::uint8_t { xml, binary, package };
    static constexpr ContentType XML_CONTENT = ContentType::xml;
    static constexpr ContentType BIN_CONTENT = ContentType::binary;
    // An art package: the answer holds the package and its root clip after the first frame.
    static constexpr ContentType PACKAGE_CONTENT = ContentType::package;

    std::string id;
    std::string url;
    ContentType contentType = XML_CONTENT;

    friend bool operator==(const FileRequest&, const FileRequest&) = default;
};

}  // namespace platform::host
