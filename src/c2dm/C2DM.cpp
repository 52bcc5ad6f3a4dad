/*
 * Forwards push-registration calls by name to a native extension context shared through a
 * function-local static, and turns the context's status events into typed ones. Outgoing calls
 * test that shared pointer first, so initialize() must have succeeded somewhere in the process
 * before they have an effect. Outcomes come back through onStatus(), which re-dispatches them to
 * this object's own listeners.
 */
#include "c2dm/C2DM.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "c2dm/C2DMErrorEvent.hpp"
#include "c2dm/C2DMRegistrationEvent.hpp"
#include "platform/native/ExtensionContext.hpp"
#include "platform/native/NativeValue.hpp"
#include "platform/native/StatusEvent.hpp"
#include "platform/system/DeviceDescription.hpp"

namespace pocketforge::c2dm {

namespace {
using platform::native::ExtensionContext;
using platform::native::StatusEvent;
}  // namespace

std::shared_ptr<ExtensionContext>& C2DM::sharedContext() {
    static std::shared_ptr<ExtensionContext> context;
    return context;
}

void C2DM::forgetSharedContext() {
    if (auto& context = sharedContext()) {
        // Disposed explicitly, because reset() only drops this one reference. The null left behind
        // lets the next initialize() create a context again.
        context->dispose();
        context.reset();
    }
}

void C2DM::initialize() {
    auto& context = sharedContext();
    // Returning here keeps a second object from connecting its own listener. A failed creation
    // leaves the pointer null, so a later call tries again.
    if (context) {
        return;
    }
    context = ExtensionContext::createExtensionContext(EXTENSION_ID, CONTEXT_TYPE);
    if (context) {
        connections_.add(context->connect(StatusEvent::STATUS, this, &C2DM::onStatus));
    }
}

bool C2DM::isSupported() const {
    std::string maker = platform::system::DeviceDescription::current().manufacturer;
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(maker.begin(), maker.end(), maker.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return maker.find("android") != std::string::npos;
}

void C2DM::register_(const std::string& senderId) {
    if (const auto& context = sharedContext()) {
        context->call("register", senderId);
    }
}

void C2DM::unregister() {
    if (const auto& context = sharedContext()) {
        context->call("unregister");
    }
}

bool C2DM::enabled() const {
    const auto& context = sharedContext();
    return context && platform::native::isTruthy(context->call("getEnabled"));
}

void C2DM::setEnabled(bool value) {
    if (const auto& context = sharedContext()) {
        context->call("setEnabled", value);
    }
}

std::optional<std::string> C2DM::referrer() const {
    const auto& context = sharedContext();
    if (!context) {
        return std::string();
    }
    return platform::native::asText(context->call("getReferrer"));
}

void C2DM::onStatus(platform::events::Event& event) {
    const auto& status = event.as<StatusEvent>();
    // The level picks the event class and the code becomes its payload: level "registered" with
    // code "abc" dispatches a REGISTERED event whose registrationId() is "abc".
    if (status.level() == C2DMErrorEvent::ERROR) {
        C2DMErrorEvent error(C2DMErrorEvent::ERROR, status.code());
        // The event lives on the stack, so a listener that wants to keep it has to clone() it.
        dispatchEvent(error);
    } else if (status.level() == C2DMRegistrationEvent::REGISTERED ||
               status.level() == C2DMRegistrationEvent::UNREGISTERED) {
        C2DMRegistrationEvent registration(status.level(), status.code());
        dispatchEvent(registration);
    } else {
        throw std::runtime_error("Received unknown event type from C2DM extension: " + status.level());
    }
}

}  // namespace pocketforge::c2dm
