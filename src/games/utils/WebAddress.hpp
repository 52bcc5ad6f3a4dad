#pragma once

#include <string_view>

namespace brx::corvid::games::utils {

// Checks on addresses that come from outside (the host's casino settings) before the system's
// browser is asked to open them.
class WebAddress {
public:
    WebAddress() = delete;

    // An "http://" or "https://" address (the scheme in any case) with a host, and no white space or
    // control characters anywhere.
    static bool isAbsoluteHttp(std::string_view address);
};

}  // namespace brx::corvid::games::utils
