/*
 * Gives a publisher its interned name and ID, passes its publications to the shared Broker and
 * creates its services.
 */
#include "games/framework/server/Publisher.hpp"

#include <algorithm>

#include "games/framework/Broker.hpp"
#include "games/framework/server/InternedName.hpp"

namespace brx::corvid::games::framework::server {

Publisher::Publisher(std::string_view name) : internalID_(Broker::internalID()) {
    publisherName_ = internName(name);
    setClassDescription(CLASS_DESCRIPTION);
}

void Publisher::syndicate(Publisher& publisher, std::string_view service, TransportLayer* record) {
    Broker::instance().syndicate(publisher, service, record);
}

bool Publisher::testView(std::span<const std::string> componentNames) {
    // Once the latch is set the list is no longer searched, so a later list without this name
    // still gives true.
    if (!viewLatch_) {
        viewLatch_ = std::ranges::find(componentNames, publisherName_) != componentNames.end();
    }
    return viewLatch_;
}

ServiceLayer& Publisher::addService(std::string_view name, const std::type_info* payloadType) {
    auto service = std::make_unique<ServiceLayer>(name, *this, payloadType);
    // Taken before the pointer is moved away; the service itself stays at the same address.
    ServiceLayer& added = *service;
    ServiceMap::registerService(std::move(service));
    return added;
}

}  // namespace brx::corvid::games::framework::server
