#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "games/framework/server/ServiceMap.hpp"
#include "games/framework/server/TransportLayer.hpp"
#include "games/interfaces/IPublisher.hpp"
#include "games/interfaces/ISubscriber.hpp"

namespace brx::corvid::games::framework {
class Broker;
}

namespace brx::corvid::games::framework::server {

// Base of every component that owns services. Concrete publishers supply defineServices().
class Publisher : public ServiceMap, public interfaces::ISubscriber, public interfaces::IPublisher {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.framework.server.Publisher";

    explicit Publisher(std::string_view name);

    std::string_view name() const final { return publisherName_; }
    int internalID() const final { return internalID_; }

    // Publishes through the broker; a publisher passes itself as the first argument.
    void syndicate(Publisher& publisher, std::string_view service, TransportLayer* record = nullptr);

    // True once any list of ready components has named this publisher, and for good after that.
    bool testView(std::span<const std::string> componentNames);

    // The broker this publisher is registered with, or null.
    const Broker* registeredWith() const noexcept { return registeredWith_; }

protected:
    // Publishes one of this publisher's own services with the payload in a fresh record. The payload
    // travels as the type it is given, which must be the service's declared type.
    template <class Payload>
    void publish(std::string_view service, Payload payload) {
        TransportLayer record{platform::lang::Any(std::move(payload))};
        syndicate(*this, service, &record);
    }
    // One of this publisher's own services, without a payload.
    void publish(std::string_view service) { syndicate(*this, service); }

    using ServiceMap::registerService;
    // A service carrying any payload, or only payloads of type Payload.
    ServiceLayer& registerService(std::string_view name) { return addService(name, nullptr); }
    template <class Payload>
    ServiceLayer& registerService(std::string_view name) {
        return addService(name, &typeid(Payload));
    }

private:
    friend class framework::Broker;

    ServiceLayer& addService(std::string_view name, const std::type_info* payloadType);

    int internalID_;
    bool viewLatch_ = false;
    const Broker* registeredWith_ = nullptr;
};

}  // namespace brx::corvid::games::framework::server
