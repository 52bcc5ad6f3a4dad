#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "c2dm/IC2DM.hpp"
#include "platform/lang/Connection.hpp"

namespace platform::events {
class Event;
}
namespace platform::native {
class ExtensionContext;
}

namespace pocketforge::c2dm {

// Registration for cloud-to-device push messages through the native extension "com.pocketforge.c2dm".
//
// One extension context serves the whole process: the first initialize() that can create it makes
// every C2DM initialised, and its status events are dispatched by the object whose initialize()
// created it. Before that every call does nothing and the getters give their empty answers; where
// the runtime has no native side (this machine) it stays so.
//
// An object that is released stops hearing the context: status events that arrive after the
// object that created the context has gone are dropped, never delivered to a dead object.
class C2DM : public IC2DM {
public:
    static inline std::string NAME = "C2DM";
    static constexpr std::string_view EXTENSION_ID = "com.pocketforge.c2dm";
    static constexpr std::string_view CONTEXT_TYPE = "c2dm";

    C2DM() = default;
    ~C2DM() override = default;

    std::string getName() const override { return NAME; }
    void initialize() override;
    // Whether the device's maker, in lower case, contains "android"; with or without initialize().
    bool isSupported() const override;
    void register_(const std::string& senderId) override;
    void unregister() override;
    bool enabled() const override;
    void setEnabled(bool value) override;
    std::optional<std::string> referrer() const override;

    // Forgets the process's context, as a fresh process would start; for tests that start afresh.
    static void forgetSharedContext();

private:
    void onStatus(platform::events::Event& event);
    static std::shared_ptr<platform::native::ExtensionContext>& sharedContext();

    // The status listener, when this object created the shared context.
    platform::lang::ConnectionList connections_;
};

}  // namespace pocketforge::c2dm
