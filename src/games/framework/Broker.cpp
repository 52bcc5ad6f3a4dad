/*
 * Registers publishers and carries their messages to the subscribers of each service. The broker
 * owns the publishers by name, while the client list holds one bridge per publisher and service
 * pair, and subscriptions are made on those bridges. A publication finds its service, is stamped
 * and checked, and goes to the bridge, which the service remembers to save the look-up.
 * Unregistering undoes this in a fixed order and hands the publisher to the delivery scope,
 * because it may be unregistered from inside a delivery. dispose() does the same for all
 * publishers and finally for the broker.
 */
#include "games/framework/Broker.hpp"

#include <stdexcept>
#include <vector>

#include "games/framework/server/DeliveryScope.hpp"
#include "games/framework/server/InternedName.hpp"

namespace brx::corvid::games::framework {

using server::Publisher;
using server::ServiceLayer;
using server::TransportLayer;

Broker::Broker() {
    slot_.admit();
    setClassDescription(CLASS_DESCRIPTION);
    clientList_ = std::make_shared<server::ClientList>(*this);
}

void Broker::registerPublisher(std::shared_ptr<Publisher> publisher) {
    if (!publisher) {
        throw std::invalid_argument("ERROR: registerPublisher needs a publisher");
    }
    if (isPublisher(publisher->name())) {
        throw std::runtime_error("ERROR: Duplicate Publishers Names exist - " + publisher->toString());
    }
    // The reference is taken before the pointer is moved into the map; `publisher` is not to be
    // used after that.
    Publisher& registered = *publisher;
    publishers_.emplace(registered.name(), std::move(publisher));
    registered.registeredWith_ = this;
    // Registered while it defines its services: it may publish at once, and others may look it up.
    registered.defineServices();
    // Fetches the bridge of each service just defined, so that the pair is known to the client
    // list before the first publication.
    for (const auto& [name, service] : registered.serviceList()) {
        clientList_->getBridge(registered.name(), name);
    }
}

void Broker::unRegisterAll() {
    // The names are collected first because unRegisterPublisher() erases from publishers_, which
    // would break a loop over the map itself. A name that has gone in the meantime is simply not
    // found.
    std::vector<std::string_view> names;
    names.reserve(publishers_.size());
    for (const auto& [name, publisher] : publishers_) {
        names.push_back(name);
    }
    for (const auto name : names) {
        unRegisterPublisher(name);
    }
    publishers_ = PublisherMap{};
}

// An unknown name is ignored, unlike in publisherByName(), so unregistering twice does no harm.
void Broker::unRegisterPublisher(std::string_view name) {
    const auto found = publishers_.find(name);
    if (found == publishers_.end()) {
        return;
    }
    // A second owner keeps the publisher alive through its own dispose() and the erase below.
    std::shared_ptr<Publisher> publisher = found->second;
    // A publisher can be a subscriber too; its own subscriptions end before it is disposed of.
    clientList_->removeSubscriber(*publisher);
    try {
        publisher->dispose();
    } catch (...) {
        // A publisher that fails to let go of something must not keep the others registered.
    }
    publisher->registeredWith_ = nullptr;
    // What it publishes from now on is refused by the checked way.
    for (const auto& [serviceName, service] : publisher->serviceList()) {
        // A remembered bridge would let the service skip the registration test; without it the
        // next publication has to pass through publish(), which refuses it.
        service->forgetBridge();
    }
    // Looked up again, since dispose() may have changed the map and made `found` invalid. The
    // pointer is compared so that another publisher registered under the same name meanwhile is
    // not erased.
    const auto still = publishers_.find(publisher->name());
    if (still != publishers_.end() && still->second == publisher) {
        publishers_.erase(still);
    }
    // The publisher may be unregistering itself from one of its callbacks, so its release is left
    // to the delivery scope, which waits for the outermost delivery to end.
    server::DeliveryScope::retire(std::move(publisher));
}

// Returns null for an unknown name and gives no ownership: the pointer is good while the publisher
// stays registered. publisherByName() shares ownership and throws instead.
Publisher* Broker::findPublisher(std::string_view name) const noexcept {
    const auto found = publishers_.find(name);
    return found == publishers_.end() ? nullptr : found->second.get();
}

void Broker::throwNoPublisher(std::string_view name) {
    throw std::runtime_error("ERROR: No Publisher named [" + std::string(name) + "]");
}

std::shared_ptr<Publisher> Broker::publisherByName(std::string_view name) const {
    const auto found = publishers_.find(name);
    if (found == publishers_.end()) {
        throwNoPublisher(name);
    }
    return found->second;
}

int Broker::publisherID(std::string_view name) const {
    return publisherByName(name)->internalID();
}

void Broker::addServicesToPublisher(Publisher& publisher, std::unique_ptr<ServiceLayer> service) {
    publisher.registerService(std::move(service));
}

void Broker::subscribe(interfaces::ISubscriber& subscriber, interfaces::Callback callback,
                       std::string_view publisher, std::string_view service, int priority) {
    clientList_->getBridge(publisher, service).subscribe(subscriber, std::move(callback), priority);
}

void Broker::unSubscribe(const interfaces::ISubscriber& subscriber, const interfaces::Callback& callback,
                         std::string_view publisher, std::string_view service) {
    // An unknown publisher is an error, but a known one whose pair has no bridge is not: there is
    // nothing to remove.
    if (!isPublisher(publisher)) {
        throwNoPublisher(publisher);
    }
    if (Bridge* bridge = clientList_->findBridge(publisher, service)) {
        bridge->unSubscribe(subscriber, callback);
    }
}

void Broker::unSubscribeAllFromPublisher(std::string_view name) {
    clientList_->unSubscribeAllFromPublisher(name);
}

void Broker::unSubscribeAllFromService(std::string_view publisher, std::string_view service) {
    clientList_->unSubscribeAllFromService(publisher, service);
}

void Broker::unSubscribeAll() {
    clientList_->unSubscribeAll();
}

// The name alone is enough: a publisher object that was never registered may publish when a
// registered one has the same name.
bool Broker::isRegistered(const Publisher& publisher) const noexcept {
    return publisher.registeredWith_ == this || isPublisher(publisher.name());
}

// Called just for services with a declared payload type, as the pointer is dereferenced untested.
// An empty payload passes. Otherwise the types must be identical, with no conversion: a service
// declared with int refuses a long.
void Broker::checkPayload(const ServiceLayer& service, const TransportLayer& record) {
    const std::type_info& declared = *service.payloadType();
    if (!record.data().hasValue() || record.data().type() == declared) {
        return;
    }
    throw std::runtime_error("ERROR: Service [" + std::string(service.name()) + "] of Publisher [" +
                             std::string(record.publisher()) + "] carries " +
                             platform::lang::typeName(declared) + ", not " + record.data().typeText());
}

Bridge& Broker::bridgeFor(const Publisher& publisher, const ServiceLayer& service) {
    Bridge& bridge = clientList_->getBridge(publisher.name(), service.name());
    // A typed service's payload is checked on every publication, and a publisher that is not itself
    // registered here (one sharing a registered one's name) is checked again each time.
    const bool inLine = service.payloadType() == nullptr && publisher.registeredWith_ == this;
    // Stored with the client list's current generation, which publish() passes to checkedBridge()
    // to learn whether the remembered bridge still serves.
    service.cacheBridge(&bridge, server::ClientList::generation(), inLine);
    return bridge;
}

void Broker::syndicateChecked(Publisher& publisher, std::string_view service, TransportLayer* record) {
    if (record != nullptr) {
        publish(publisher, service, *record);
        return;
    }
    // This record lives for the one call, so a subscriber that needs it later must copy what it
    // wants.
    TransportLayer fresh;
    publish(publisher, service, fresh);
}

// The way of every publication: one look-up of the service, the bridge remembered by the service.
void Broker::publish(Publisher& publisher, std::string_view service, TransportLayer& record) {
    const ServiceLayer* found = publisher.findService(service);
    if (found == nullptr || !isRegistered(publisher)) [[unlikely]] {
        // Does not return: both its paths throw. The lines below rely on that when they use
        // `found` without a test.
        refuse(publisher, service, record);
    }
    // Stamped before the payload check, whose error text reads the publisher's name from the
    // record. The service's own name is used, not the caller's text, which may be short-lived.
    record.stamp(publisher.name(), found->name());
    if (found->payloadType() != nullptr) [[unlikely]] {
        checkPayload(*found, record);
    }
    Bridge* bridge = found->checkedBridge(server::ClientList::generation());
    if (bridge == nullptr) [[unlikely]] {
        bridge = &bridgeFor(publisher, *found);
    }
    if (publicationObserver) [[unlikely]] {
        // Told before the delivery, so it also sees publications that a subscriber then ends with
        // an error.
        publicationObserver(publisher.name(), found->name());
    }
    if (debug) [[unlikely]] {
        bridge->debugForwardMessage(&record);
        return;
    }
    bridge->deliver(record);
}

void Broker::refuse(const Publisher& publisher, std::string_view service, TransportLayer& record) const {
    const ServiceLayer* found = publisher.findService(service);
    // Kept names only: the record may outlive the caller's text.
    record.stamp(publisher.name(), found != nullptr ? found->name() : server::internName(service));
    // Tested first, so when the publisher is unregistered and the service unknown as well, the
    // error names the publisher.
    if (!isRegistered(publisher)) {
        throw std::runtime_error("ERROR: Publisher [" + std::string(publisher.name()) + "] not registered.");
    }
    throw std::runtime_error("ERROR: Service [" + std::string(service) + "] not found - " +
                             publisher.toString());
}

// True when no problem is counted. A service without subscribers counts as one: a publisher with
// two services, one of them unheard, gives 1 and the result is false, though publishing there
// works.
bool Broker::integrityCheck() const {
    int problems = 0;
    for (const auto& [name, publisher] : publishers_) {
        if (publisher->registeredServices() == 0) {
            ++problems;
        }
        for (const auto& [serviceName, service] : publisher->serviceList()) {
            const Bridge* bridge = clientList_->findBridge(name, serviceName);
            if (bridge == nullptr || bridge->numberSubscribers() == 0) {
                ++problems;
            }
        }
    }
    return problems + clientList_->integrityCheck() == 0;
}

std::string Broker::printPublishers() const {
    std::string listing = toString() + " publishers: " + std::to_string(publishers_.size()) + "\n";
    for (const auto& [name, publisher] : publishers_) {
        listing += "  " + std::string(name) + " (id " + std::to_string(publisher->internalID()) + ")\n";
    }
    return listing;
}

std::string Broker::printServices(std::string_view name) const {
    return publisherByName(name)->printServices();
}

std::string Broker::printAllPublisherObjects() const {
    std::string listing;
    for (const auto& [name, publisher] : publishers_) {
        listing += "  " + std::string(name) + " " + publisher->toString() + "\n";
    }
    return listing;
}

std::string Broker::printAll() const {
    std::string listing;
    // An error keeps what was listed so far and adds its text, so a listing made while something
    // is broken still shows the part before it.
    try {
        listing += printPublishers();
        for (const auto& [name, publisher] : publishers_) {
            listing += publisher->printServices();
        }
        // The client list is null after dispose(), when this can still be called.
        listing += clientList_ ? clientList_->printAllSubscribers() : std::string();
    } catch (const std::exception& error) {
        listing += std::string("  (listing stopped: ") + error.what() + ")\n";
    }
    return listing;
}

void Broker::dispose() {
    if (disposed_) {
        return;
    }
    // Set before the work starts, so that a publisher which calls dispose() again while being
    // unregistered returns at once.
    disposed_ = true;
    // Needs the client list, from which each publisher's subscriptions are removed, so the list is
    // disposed of and released afterwards.
    unRegisterAll();
    clientList_->unSubscribeAll();
    clientList_->dispose();
    clientList_.reset();
    publishers_ = PublisherMap{};
    BaseClass::dispose();
    // Only the broker held in the slot gives itself up here; another instance leaves the slot as
    // it is.
    if (slot_.get() == this) {
        // Last: when no delivery is running this releases the broker itself.
        server::DeliveryScope::retire(slot_.take());
    }
}

}  // namespace brx::corvid::games::framework
