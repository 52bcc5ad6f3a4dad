#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace platform::native {

// What a native extension reports on its own, later than the call that caused it: two texts whose
// meaning the extension chooses (a registration id and "registered", "7:done" and "status", ...).
class StatusEvent : public events::Event {
public:
    static constexpr std::string_view STATUS = "status";

    StatusEvent(std::string code, std::string level);

    const std::string& code() const noexcept { return code_; }
    const std::string& level() const noexcept { return level_; }

    std::unique_ptr<events::Event> clone() const override;
    std::string toString() const override;

private:
    StatusEvent(const StatusEvent& other) = default;

    std::string code_;
    std::string level_;
};

}  // namespace platform::native
