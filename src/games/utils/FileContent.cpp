/*
 * Hands out the XML root of a file arrival after a chain of checks, each throwing a
 * std::runtime_error with its own text.
 */
#include "games/utils/FileContent.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/host/FileResponse.hpp"

namespace brx::corvid::games::utils {

using platform::host::FileResponse;

platform::xml::Node FileContent::xmlRoot(const framework::server::TransportLayer& record,
                                         std::string_view rootName, std::string_view kind) {
    const auto& response = record.dataAs<std::shared_ptr<const FileResponse>>();
    // Has to come first, because the file description below dereferences the response for its URL.
    if (!response) {
        throw std::runtime_error("ERROR: No " + std::string(kind) + " file arrived.");
    }
    const std::string file = "The " + std::string(kind) + " file [" + response->request.url + "]";
    // Tested before the document, so that a failed load reports the host's reason instead of
    // missing XML.
    if (response->failed()) {
        throw std::runtime_error("ERROR: " + file + " could not be loaded: " + response->failure);
    }
    const platform::xml::Node& root = response->xml;
    // An absent document gets its own message here instead of a root name mismatch.
    if (root.empty()) {
        throw std::runtime_error("ERROR: " + file + " holds no XML document.");
    }
    if (root.name() != rootName) {
        throw std::runtime_error("ERROR: " + file + " has the root element <" + std::string(root.name()) +
                                 ">, not <" + std::string(rootName) + ">.");
    }
    return root;
}

}  // namespace brx::corvid::games::utils
