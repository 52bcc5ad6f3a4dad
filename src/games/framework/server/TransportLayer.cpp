/*
 * Words the error prefix that dataAs() hands on; until stamp() runs, both bracketed names are
 * empty.
 */
#include "games/framework/server/TransportLayer.hpp"

namespace brx::corvid::games::framework::server {

std::string TransportLayer::describe() const {
    return "ERROR: Payload of service [" + std::string(service_) + "] of publisher [" +
           std::string(publisher_) + "]";
}

}  // namespace brx::corvid::games::framework::server
