/*
 * Guards the one slot of the host interface: setCorvid() has to fill it before corvid() may hand
 * out a reference.
 */
#include "games/framework/CorvidReference.hpp"

#include <stdexcept>
#include <utility>

namespace brx::corvid::games::framework {

platform::host::ICorvidApi& CorvidReference::corvid() {
    if (!api_) {
        throw std::runtime_error("Cannot get Corvid before it has been set.");
    }
    return *api_;
}

// Passing null empties the slot, and corvid() throws again.
void CorvidReference::setCorvid(std::shared_ptr<platform::host::ICorvidApi> api) {
    api_ = std::move(api);
}

}  // namespace brx::corvid::games::framework
