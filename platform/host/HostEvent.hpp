#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace platform::host {

// Base of the host's events that carry nothing but their type. Derived names itself in CLASS_NAME,
// which toString() shows.
template <class Derived>
class HostEvent : public events::Event {
public:
    explicit HostEvent(std::string_view type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::string toString() const override { return formatToString(Derived::CLASS_NAME); }
};

}  // namespace platform::host
