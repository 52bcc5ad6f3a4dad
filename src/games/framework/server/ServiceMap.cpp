/*
 * Owns a publisher's services in a table keyed by name, where a name can be taken only once.
 * searchService() remembers its last hit in lastFound_, so the calls that remove services must
 * reset that pointer before they destroy anything.
 */
#include "games/framework/server/ServiceMap.hpp"

#include <stdexcept>

namespace brx::corvid::games::framework::server {

ServiceMap::ServiceMap() {
    setClassDescription(CLASS_DESCRIPTION);
}

void ServiceMap::registerService(std::unique_ptr<ServiceLayer> service) {
    if (services_.contains(service->name())) {
        throw std::runtime_error("ERROR: Service [" + std::string(service->name()) +
                                 "] could not be registered. Name already taken. - " + service->toString());
    }
    // The key is a view of the service's interned name, not of memory inside the service, so it
    // stays valid after the move.
    const auto name = service->name();
    services_.emplace(name, std::move(service));
}

void ServiceMap::unRegisterService(std::string_view name) {
    const auto found = services_.find(name);
    if (found == services_.end()) {
        throw std::runtime_error("ERROR: Service don't exist. Unable to remove " + std::string(name) + " - " +
                                 toString());
    }
    // Cleared whichever service is leaving, since the remembered one may be the one erased below.
    lastFound_ = nullptr;
    found->second->dispose();
    services_.erase(found);
}

void ServiceMap::unRegisterAll() {
    lastFound_ = nullptr;
    for (auto& [name, service] : services_) {
        service->dispose();
    }
    services_.clear();
}

ServiceLayer& ServiceMap::getService(std::string_view name) const {
    if (ServiceLayer* service = findService(name)) {
        return *service;
    }
    throw std::runtime_error("ERROR: Service [" + std::string(name) + "] not found - " + toString());
}

ServiceLayer* ServiceMap::searchService(std::string_view name) const noexcept {
    const auto found = services_.find(name);
    // A miss leaves the remembered service as it was.
    if (found == services_.end()) {
        return nullptr;
    }
    lastFound_ = found->second.get();
    return lastFound_;
}

std::string ServiceMap::printServices() const {
    std::string listing = toString() + " services: " + std::to_string(services_.size()) + "\n";
    for (const auto& [name, service] : services_) {
        listing += "  " + std::string(name) + " (id " + std::to_string(service->internalID()) + ")\n";
    }
    return listing;
}

// Disposes the services before the base class, while the map can still describe itself.
void ServiceMap::dispose() {
    unRegisterAll();
    services_ = Table{};
    BaseClass::dispose();
}

}  // namespace brx::corvid::games::framework::server
