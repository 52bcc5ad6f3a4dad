/*
 * Keeps a two-level table of bridges, filled on demand by getBridge() and searched without side
 * effects by findBridge(). The unsubscribe calls differ in how much of the table they pick, then
 * hand it to removeBridges(), which empties, disposes and retires each bridge. That step also
 * raises the shared generation count, by which bridge pointers remembered elsewhere are known to
 * be stale.
 */
#include "games/framework/server/ClientList.hpp"

#include <stdexcept>

#include "games/framework/Broker.hpp"
#include "games/framework/server/DeliveryScope.hpp"
#include "games/framework/server/InternedName.hpp"

namespace brx::corvid::games::framework::server {

ClientList::ClientList(const Broker& broker) : broker_(&broker) {
    setClassDescription(CLASS_DESCRIPTION);
}

Bridge& ClientList::getBridge(std::string_view publisher, std::string_view service) {
    if (Bridge* bridge = findBridge(publisher, service)) {
        return *bridge;
    }
    // The table's keys are views, so they must point at interned text and not at the caller's
    // string, which may be gone after this call.
    const auto publisherName = internName(publisher);
    const auto serviceName = internName(service);
    auto& bridge = dict_[publisherName][serviceName];
    bridge = std::make_unique<Bridge>(publisherName, serviceName, weak_from_this());
    return *bridge;
}

Bridge* ClientList::findBridge(std::string_view publisher, std::string_view service) const noexcept {
    const auto services = dict_.find(publisher);
    if (services == dict_.end()) {
        return nullptr;
    }
    const auto bridge = services->second.find(service);
    return bridge == services->second.end() ? nullptr : bridge->second.get();
}

ClientList::Services& ClientList::knownPublisher(std::string_view publisher) {
    const auto services = dict_.find(publisher);
    if (services == dict_.end()) {
        throw std::runtime_error("ERROR: Unknown Publisher [" + std::string(publisher) + "] - " + toString());
    }
    return services->second;
}

void ClientList::unSubscribeAllFromService(std::string_view publisher, std::string_view service) {
    Services& services = knownPublisher(publisher);
    const auto bridge = services.find(service);
    if (bridge == services.end()) {
        throw std::runtime_error("ERROR: Unknown Service [" + std::string(service) + "] - " + toString());
    }
    // The bridge's node moves into a table of its own, so removeBridges() clears this one pair and
    // the publisher's other services stay.
    Services one;
    one.insert(services.extract(bridge));
    removeBridges(one);
}

void ClientList::unSubscribeAllFromPublisher(std::string_view publisher) {
    // The publisher's entry stays with no services, so a repeated call finds it and does not
    // throw.
    removeBridges(knownPublisher(publisher));
}

void ClientList::unSubscribeAll() {
    for (auto& [publisher, services] : dict_) {
        removeBridges(services);
    }
    dict_.clear();
}

void ClientList::removeBridges(Services& services) {
    // Raised before any bridge goes, so that a cached pointer stops matching first. It goes up
    // once per call, however many bridges are removed.
    ++generation_;
    for (auto& [service, bridge] : services) {
        bridge->unSubscribeAll();
        bridge->dispose();
        // A delivery may be running on it; it stays alive until that delivery has unwound.
        DeliveryScope::retire(std::shared_ptr<Bridge>(std::move(bridge)));
    }
    services.clear();
}

void ClientList::removeSubscriber(const interfaces::ISubscriber& subscriber) {
    for (auto& [publisher, services] : dict_) {
        for (auto& [service, bridge] : services) {
            // Null only while removeBridges() is letting go of it.
            if (bridge) {
                bridge->removeSubscriber(subscriber);
            }
        }
    }
}

// The tables are unordered, so the order of the listing is not fixed.
std::string ClientList::printAllSubscribers() const {
    std::string listing;
    for (const auto& [publisher, services] : dict_) {
        for (const auto& [service, bridge] : services) {
            listing += bridge->printSubscribers();
        }
    }
    return listing;
}

int ClientList::integrityCheck() const {
    int problems = 0;
    for (const auto& [publisher, services] : dict_) {
        const auto* registered = broker_->findPublisher(publisher);
        for (const auto& [service, bridge] : services) {
            const bool orphaned = registered == nullptr || registered->registeredServices() == 0 ||
                                  !registered->isService(service);
            // Counts pairs, not subscribers: an orphaned bridge with three subscribers adds one.
            if (bridge->numberSubscribers() > 0 && orphaned) {
                ++problems;
            }
        }
    }
    return problems;
}

void ClientList::dispose() {
    unSubscribeAll();
    // clear() may keep the bucket storage; assigning a fresh table gives it up.
    dict_ = Dict{};
    BaseClass::dispose();
}

}  // namespace brx::corvid::games::framework::server
