/*
 * Sets up a service with an interned name, an ID from the Broker and a plain pointer to its map,
 * which must outlive any use of publisherService().
 */
#include "games/framework/server/ServiceLayer.hpp"

#include "games/framework/Broker.hpp"
#include "games/framework/server/InternedName.hpp"

namespace brx::corvid::games::framework::server {

ServiceLayer::ServiceLayer(std::string_view name, ServiceMap& publisherService,
                           const std::type_info* payloadType)
    : name_(internName(name)),
      publisherService_(&publisherService),
      internalID_(Broker::internalID()),
      payloadType_(payloadType) {
    setClassDescription(CLASS_DESCRIPTION);
}

}  // namespace brx::corvid::games::framework::server
