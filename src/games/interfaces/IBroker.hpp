/*
 * Sets the contract of the hub between publishers and subscribers: publishers are registered,
 * services are added to them, and syndicate() sends a record out for a publisher and a service
 * name. Subscriptions are addressed by those two names rather than by object, and can be dropped
 * one by one, per service, per publisher or altogether.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/interfaces/SubscriberObject.hpp"
#include "games/interfaces/IDisposable.hpp"

namespace brx::corvid::games::framework::server {
// Forward declarations are enough for the signatures below; code that creates or destroys the
// unique_ptr argument needs the full ServiceLayer.
class Publisher;
class ServiceLayer;
class TransportLayer;
}  // namespace brx::corvid::games::framework::server

namespace brx::corvid::games::interfaces {

class IBroker : public IDisposable {
public:
    using Publisher = framework::server::Publisher;
    using ServiceLayer = framework::server::ServiceLayer;
    using TransportLayer = framework::server::TransportLayer;
    using Callback = interfaces::Callback;

    virtual void registerPublisher(std::shared_ptr<Publisher> publisher) = 0;
    virtual void unRegisterAll() = 0;
    virtual void unRegisterPublisher(std::string_view name) = 0;
    virtual std::string printPublishers() const = 0;
    virtual std::string printServices(std::string_view name) const = 0;
    // Ownership of the service passes in by value; the caller's pointer is null once it has been
    // moved.
    virtual void addServicesToPublisher(Publisher& publisher, std::unique_ptr<ServiceLayer> service) = 0;
    virtual std::string printAll() const = 0;
    virtual std::string printAllPublisherObjects() const = 0;
    virtual int publisherID(std::string_view name) const = 0;
    // Shared ownership: a non-null result keeps the publisher alive even after it is unregistered.
    virtual std::shared_ptr<Publisher> publisherByName(std::string_view name) const = 0;
    virtual bool isPublisher(std::string_view name) const = 0;
    virtual bool integrityCheck() const = 0;
    virtual void subscribe(ISubscriber& subscriber, Callback callback, std::string_view publisher,
                           std::string_view service, int priority = 0) = 0;
    virtual void unSubscribe(const ISubscriber& subscriber, const Callback& callback,
                             std::string_view publisher, std::string_view service) = 0;
    virtual void unSubscribeAllFromPublisher(std::string_view name) = 0;
    virtual void unSubscribeAllFromService(std::string_view publisher, std::string_view service) = 0;
    virtual void unSubscribeAll() = 0;
    virtual void syndicate(Publisher& publisher, std::string_view service,
                           TransportLayer* record = nullptr) = 0;
};

}  // namespace brx::corvid::games::interfaces
