#include "velmar/VelmarPluginHost.hpp"

#include <limits>
#include <utility>

#include "platform/lang/Error.hpp"
#include "platform/native/ExtensionContext.hpp"
#include "platform/native/StatusEvent.hpp"

namespace pocketforge::velmar {

namespace {

using platform::lang::Any;
using platform::lang::Error;
using platform::native::ExtensionContext;
using platform::native::StatusEvent;

std::string prefixed(std::string_view message) {
    return std::string(VelmarPluginHost::NAME) + "::" + std::string(message);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

VelmarPluginHost::VelmarPluginHost(const std::string& first, const std::string& second)
    : context_(ExtensionContext::createExtensionContext(EXTENSION_ID, CONTEXT_TYPE)) {
    if (!context_) {
        throw Error(std::string(EXTENSION_ID) + " native extension is not supported on this platform.");
    }
    connections_.add(context_->connect(StatusEvent::STATUS, this, &VelmarPluginHost::onStatus));
    try {
        callChecked("initManager", {first, second}, "initManager failed", false);
    } catch (...) {
        // The object is not made, so its destructor will not release the context.
        connections_.clear();
        context_->dispose();
        throw;
    }
}

VelmarPluginHost::~VelmarPluginHost() {
    connections_.clear();
    if (context_) {
        context_->dispose();
    }
}

std::int32_t VelmarPluginHost::load(const std::string& first, const std::string& second,
                                    std::shared_ptr<IPluginCallback> callback) {
    const Any value = callChecked("load", {first, second}, "Plugin load() failed: ", true);
    const std::int32_t id = platform::native::asInt32(value).value_or(0);
    plugins_[id] = std::move(callback);
    return id;
}

std::optional<std::string> VelmarPluginHost::invoke(std::int32_t pluginId, const std::string& first,
                                                    const std::string& second) {
    return platform::native::asText(
        callChecked("invoke", {pluginId, first, second}, "Plugin invoke() failed: ", true));
}

void VelmarPluginHost::clearData(std::int32_t pluginId) {
    callChecked("clearData", {pluginId}, "Plugin clearData() failed", false);
}

std::optional<std::string> VelmarPluginHost::getResponseType(std::int32_t pluginId) {
    return platform::native::asText(
        callChecked("getResponseType", {pluginId}, "Plugin invoke() failed with code", false));
}

std::optional<std::string> VelmarPluginHost::getJSONResponse(std::int32_t pluginId) {
    return platform::native::asText(
        callChecked("getJSONResponse", {pluginId}, "Plugin invoke() failed with code", false));
}

std::optional<platform::native::Bytes> VelmarPluginHost::getBinaryResponse(std::int32_t pluginId) {
    const Any value = callChecked("getBinaryResponse", {pluginId}, "Plugin invoke() failed with code", false);
    if (const auto* bytes = value.tryAs<platform::native::Bytes>()) {
        return *bytes;
    }
    return std::nullopt;
}

void VelmarPluginHost::dispose() {
    connections_.clear();
    if (context_) {
        context_->dispose();
        context_.reset();
    }
}

Any VelmarPluginHost::callChecked(std::string_view function, std::vector<Any> arguments,
                                  std::string_view failure, bool withCode) {
    if (!context_) {
        throw Error(prefixed(std::string(function) + "() called after dispose()"));
    }
    const Any result = context_->call(function, std::move(arguments));
    const auto* fields = result.tryAs<platform::native::Object>();
    std::optional<std::int32_t> code;
    if (fields) {
        if (const auto entry = fields->find("code"); entry != fields->end()) {
            code = platform::native::asInt32(entry->second);
        }
    }
    if (code == 0) {
        const auto value = fields->find("value");
        return value == fields->end() ? Any() : value->second;
    }
    // No result, or a result without a code, reports the code 0.
    const std::int32_t reported = code.value_or(0);
    throw Error(prefixed(std::string(failure) + (withCode ? std::to_string(reported) : std::string())),
                reported);
}

std::optional<std::int32_t> VelmarPluginHost::pluginIdOf(std::string_view prefix) {
    std::size_t at = 0;
    while (at < prefix.size() && isBlank(prefix[at])) {
        ++at;
    }
    bool negative = false;
    if (at < prefix.size() && (prefix[at] == '+' || prefix[at] == '-')) {
        negative = prefix[at] == '-';
        ++at;
    }
    // Leading digits only; a text that does not begin with a number reads as 0.
    std::int64_t magnitude = 0;
    constexpr std::int64_t limit = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; at < prefix.size() && prefix[at] >= '0' && prefix[at] <= '9'; ++at) {
        magnitude = magnitude * 10 + (prefix[at] - '0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    const std::int64_t id = negative ? -magnitude : magnitude;
    if (id > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(id);
}

void VelmarPluginHost::route(const std::string& code, const std::string& level) {
    const auto colon = code.find(':');
    if (colon == std::string::npos) {
        return;
    }
    const auto id = pluginIdOf(std::string_view(code).substr(0, colon));
    if (!id) {
        return;
    }
    const auto plugin = plugins_.find(*id);
    if (plugin == plugins_.end() || !plugin->second) {
        return;
    }
    // A callback may load another plug-in under its own id or dispose the host while it runs.
    const std::shared_ptr<IPluginCallback> callback = plugin->second;
    callback->handleEvent(code.substr(colon + 1), level);
}

void VelmarPluginHost::onStatus(platform::events::Event& event) {
    const auto& status = event.as<StatusEvent>();
    route(status.code(), status.level());
}

}  // namespace pocketforge::velmar
