#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/Any.hpp"
#include "platform/lang/Connection.hpp"
#include "platform/native/NativeValue.hpp"
#include "velmar/IPluginCallback.hpp"

namespace platform::events {
class Event;
}
namespace platform::native {
class ExtensionContext;
}

namespace pocketforge::velmar {

// The in-house plug-in host's native extension: loads plug-ins, invokes them, keeps their
// responses, and routes its status events ("<plug-in id>:<code>") to the loaded plug-in's callback.
//
// Every failed native call raises a platform::lang::Error whose message begins "VelmarPluginHost::"
// and whose errorID is the result's code (0 when there was no result). The table of plug-ins keeps
// each callback alive until the host goes, and a callback runs on a strong reference, so an event
// never reaches a released one. After dispose() every call raises an error; a host released
// without dispose() releases its context, and events still queued for it are dropped.
class VelmarPluginHost {
public:
    static constexpr std::string_view NAME = "VelmarPluginHost";
    static constexpr std::string_view EXTENSION_ID = "com.pocketforge.velmar";
    static constexpr std::string_view CONTEXT_TYPE = "";

    // Starts the host's manager with the two texts; raises the not-supported error where the
    // runtime has no native side (this machine), "initManager failed" when the manager refuses.
    VelmarPluginHost(const std::string& first, const std::string& second);
    ~VelmarPluginHost();
    VelmarPluginHost(const VelmarPluginHost&) = delete;
    VelmarPluginHost& operator=(const VelmarPluginHost&) = delete;

    std::int32_t load(const std::string& first, const std::string& second,
                      std::shared_ptr<IPluginCallback> callback);
    std::optional<std::string> invoke(std::int32_t pluginId, const std::string& first,
                                      const std::string& second);
    void clearData(std::int32_t pluginId);
    std::optional<std::string> getResponseType(std::int32_t pluginId);
    std::optional<std::string> getJSONResponse(std::int32_t pluginId);
    std::optional<platform::native::Bytes> getBinaryResponse(std::int32_t pluginId);
    void dispose();

private:
    void route(const std::string& code, const std::string& level);
    // The result's "value" after a successful call; raises the error of `failure` otherwise.
    platform::lang::Any callChecked(std::string_view function, std::vector<platform::lang::Any> arguments,
                                    std::string_view failure, bool withCode);
    // The text before the first ":" read as a plug-in id; none when it does not fit 32 bits.
    static std::optional<std::int32_t> pluginIdOf(std::string_view prefix);
    void onStatus(platform::events::Event& event);

    std::shared_ptr<platform::native::ExtensionContext> context_;
    std::map<std::int32_t, std::shared_ptr<IPluginCallback>> plugins_;
    // Last, so that the status listener ends before what it uses goes.
    platform::lang::ConnectionList connections_;
};

}  // namespace pocketforge::velmar
