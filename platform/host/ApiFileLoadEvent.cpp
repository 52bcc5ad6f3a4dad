/*
 * Builds the event that hands a loaded file's response to listeners; a clone shares that one
 * response instead of copying its contents.
 */
#include "platform/host/ApiFileLoadEvent.hpp"

#include <stdexcept>
#include <utility>

#include "platform/display/EventFieldText.hpp"

namespace platform::host {

ApiFileLoadEvent::ApiFileLoadEvent(std::string_view type, std::shared_ptr<const FileResponse> response)
    : Event(type), response(std::move(response)) {
    // Tests the member, since the moved-from parameter is already null here; toString() later
    // dereferences it unchecked.
    if (!this->response) {
        throw std::invalid_argument("ApiFileLoadEvent needs a response");
    }
}

std::unique_ptr<events::Event> ApiFileLoadEvent::clone() const {
    return std::make_unique<ApiFileLoadEvent>(*this);
}

std::string ApiFileLoadEvent::toString() const {
    return formatToString("ApiFileLoadEvent",
                          display::EventFieldText().text("id", response->request.id).str());
}

}  // namespace platform::host
