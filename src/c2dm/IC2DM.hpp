#pragma once

#include <optional>
#include <string>

#include "platform/events/EventDispatcher.hpp"

namespace pocketforge::c2dm {

// The push-registration wrapper as its users see it: an event dispatcher of C2DMRegistrationEvent
// and C2DMErrorEvent with the extension's calls.
class IC2DM : public platform::events::EventDispatcher {
public:
    ~IC2DM() override = default;

    virtual std::string getName() const = 0;
    virtual void initialize() = 0;
    virtual bool isSupported() const = 0;
    // `register` is a keyword of the language, hence the underscore.
    virtual void register_(const std::string& senderId) = 0;
    virtual void unregister() = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool value) = 0;
    // The empty text before initialisation; none when the extension answers with something that is
    // not text.
    virtual std::optional<std::string> referrer() const = 0;
};

}  // namespace pocketforge::c2dm
