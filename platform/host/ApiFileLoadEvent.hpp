#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"
#include "platform/host/FileResponse.hpp"

namespace platform::host {

// Raised on the host's server object when a requested file has arrived.
class ApiFileLoadEvent : public events::Event {
public:
    static constexpr std::string_view COMPLETE = "COMPLETE";

    ApiFileLoadEvent(std::string_view type, std::shared_ptr<const FileResponse> response);

    std::unique_ptr<events::Event> clone() const override;
    std::string toString() const override;

    // Never null.
    std::shared_ptr<const FileResponse> response;
};

}  // namespace platform::host
