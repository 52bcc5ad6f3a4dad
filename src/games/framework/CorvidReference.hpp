#pragma once

#include <memory>

#include "platform/host/ICorvidApi.hpp"

namespace brx::corvid::games::framework {

// Holds the host interface for every component of the module. Set at start-up and kept after the
// module's exit; only tests start afresh (reset()).
class CorvidReference {
public:
    // Fails with "Cannot get Corvid before it has been set." until it is set.
    static platform::host::ICorvidApi& corvid();
    static void setCorvid(std::shared_ptr<platform::host::ICorvidApi> api);
    static bool isSet() noexcept { return api_ != nullptr; }
    static void reset() noexcept { api_.reset(); }

private:
    static inline std::shared_ptr<platform::host::ICorvidApi> api_;
};

}  // namespace brx::corvid::games::framework
