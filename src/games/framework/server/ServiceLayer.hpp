#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>

#include "games/base/BaseClass.hpp"
#include "games/interfaces/IServiceLayer.hpp"

namespace brx::corvid::games::framework {
class Bridge;
}

namespace brx::corvid::games::framework::server {

class ServiceMap;

// One named service of a publisher. A service may declare the type of its payload; the broker then
// refuses a publication that carries anything else.
class ServiceLayer final : public base::BaseClass, public interfaces::IServiceLayer {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.framework.server.ServiceLayer";

    ServiceLayer(std::string_view name, ServiceMap& publisherService,
                 const std::type_info* payloadType = nullptr);

    std::string_view name() const override { return name_; }
    ServiceMap& publisherService() const noexcept { return *publisherService_; }
    int internalID() const noexcept { return internalID_; }
    // The declared payload type, or null when the service carries any value.
    const std::type_info* payloadType() const noexcept { return payloadType_; }

    // The broker remembers the bridge of this service's pair; the cache holds while no bridge
    // anywhere has been removed since (see ClientList::generation()).
    Bridge* cachedBridge(std::uint64_t generation) const noexcept {
        return generation == bridgeGeneration_ ? bridge_ : nullptr;
    }
    void cacheBridge(Bridge* bridge, std::uint64_t generation) const noexcept {
        bridge_ = bridge;
        bridgeGeneration_ = generation;
    }

private:
    std::string_view name_;
    ServiceMap* publisherService_;
    int internalID_;
    const std::type_info* payloadType_;
    mutable Bridge* bridge_ = nullptr;
    mutable std::uint64_t bridgeGeneration_ = 0;
};

}  // namespace brx::corvid::games::framework::server
