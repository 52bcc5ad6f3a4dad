#pragma once

#include <string_view>

namespace brx::corvid::games::framework::server {

// Publisher and service names are kept once for the life of the module, so that records and tables
// can carry views of them without copying a string on the way of a publication.
std::string_view internName(std::string_view name);

}  // namespace brx::corvid::games::framework::server
