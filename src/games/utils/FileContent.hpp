#pragma once

#include <string_view>

#include "games/framework/server/TransportLayer.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::utils {

// Reads the XML document out of a file arrival that the start-up object relays (a
// std::shared_ptr<const platform::host::FileResponse> payload). A file the host could not give, or one
// that is not the document its reader expects, is refused here, before anything of it is used.
class FileContent {
public:
    FileContent() = delete;

    // The document root, which must be an element named `rootName`; `kind` names the file in the error
    // texts ("configuration", "ruleset").
    static platform::xml::Node xmlRoot(const framework::server::TransportLayer& record,
                                       std::string_view rootName, std::string_view kind);
};

}  // namespace brx::corvid::games::utils
