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
    // anywhere has been removed since (see ClientList::generation()). A bridge remembered for the
    // checked way only is not handed to the in-line publication.
    Bridge* cachedBridge(std::uint64_t generation) const noexcept {
        return generation == bridgeGeneration_ ? bridge_ : nullptr;
    }
    Bridge* checkedBridge(std::uint64_t generation) const noexcept {
        return generation == (bridgeGeneration_ & ~CHECKED_ONLY) ? bridge_ : nullptr;
    }
    void cacheBridge(Bridge* bridge, std::uint64_t generation, bool inLine) const noexcept {
        bridge_ = bridge;
        bridgeGeneration_ = inLine ? generation : generation | CHECKED_ONLY;
    }
    void forgetBridge() const noexcept { cacheBridge(nullptr, 0, false); }

private:
    std::string_view name_;
    ServiceMap* publisherService_;
    int internalID_;
    const std::type_info* payloadType_;
    // Marks a remembered generation that the in-line publication must not match; generations never
    // reach it.
    static constexpr std::uint64_t CHECKED_ONLY = std::uint64_t{1} << 63;

    mutable Bridge* bridge_ = nullptr;
    mutable std::uint64_t bridgeGeneration_ = 0;
};

}  // namespace brx::corvid::games::framework::server
