/*
 * Pairs an event type with the server's answer, held by shared pointer so that clones refer to the
 * same answer.
 */
#include "platform/host/ApiPacketEvent.hpp"

#include <stdexcept>
#include <utility>

#include "platform/display/EventFieldText.hpp"

namespace platform::host {

ApiPacketEvent::ApiPacketEvent(std::string_view type, std::shared_ptr<const PacketResponse> response)
    : Event(type), response(std::move(response)) {
    // Refusing null here also covers clones, which copy the pointer without passing through this
    // check.
    if (!this->response) {
        throw std::invalid_argument("ApiPacketEvent needs a response");
    }
}

std::unique_ptr<events::Event> ApiPacketEvent::clone() const {
    return std::make_unique<ApiPacketEvent>(*this);
}

std::string ApiPacketEvent::toString() const {
    return formatToString("ApiPacketEvent",
                          display::EventFieldText().text("verb", response->request.verb).str());
}

}  // namespace platform::host
