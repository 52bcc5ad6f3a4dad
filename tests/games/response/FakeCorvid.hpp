/*
 * Stands in for the host in tests that care only about its broadcast registry. A call to server()
 * leads to the fake server, and its adHocPackets() to a registry that counts calls, remembers the
 * last type and keeps one handler that a test can fire with broadcast(). Every other host or
 * server operation throws std::logic_error, so a test that strays beyond the registry fails at
 * that call.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/host/ICorvidApi.hpp"

namespace response_test {

using platform::host::AdHocPacketTypes;

// Records what the module asks of the host's broadcast registry.
class FakeAdHocPackets : public platform::host::IAdHocPackets {
public:
    // Keeps a single handler whatever the type: a second registration replaces the first, and only
    // the counter shows that there were two.
    void registerHandler(AdHocPacketTypes type, Handler handler) override {
        ++registrations;
        registeredType = type;
        handler_ = std::move(handler);
    }
    // The order matters to tests. The call is counted first, then the hook runs while the handler
    // is still held, so hasHandler() is still true inside it. The handler is dropped before the
    // optional failure is thrown, so even a failed call leaves none behind.
    void unregisterHandler(AdHocPacketTypes type) override {
        ++unregistrations;
        unregisteredType = type;
        if (onUnregister) {
            onUnregister();
        }
        handler_ = nullptr;
        if (failOnUnregister) {
            throw std::runtime_error("host went away");
        }
    }

    bool hasHandler() const { return static_cast<bool>(handler_); }
    // The host delivering a broadcast.
    void broadcast(std::string_view text) const {
        // Passes a view of the caller's bytes, not a copy, so the text must outlive the call. A
        // handler must be registered; check hasHandler() first if that is in doubt.
        handler_(std::as_bytes(std::span(text.data(), text.size())));
    }

    int registrations = 0;
    int unregistrations = 0;
    std::optional<AdHocPacketTypes> registeredType;
    std::optional<AdHocPacketTypes> unregisteredType;
    bool failOnUnregister = false;
    std::function<void()> onUnregister;

private:
    Handler handler_;
};

class FakeServer : public platform::host::IApiServer {
public:
    void loadFile(const platform::host::FileRequest&) override { throw std::logic_error("not in this test"); }
    void sendPacket(const platform::host::PacketRequest&) override {
        throw std::logic_error("not in this test");
    }
    platform::host::IAdHocPackets& adHocPackets() override { return adHoc; }
    platform::host::IApplicationDomain& applicationDomain() override {
        throw std::logic_error("not in this test");
    }

    // Public so that FakeCorvid::adHoc() can hand tests the concrete fake with its counters, while
    // the module sees only the interface.
    FakeAdHocPackets adHoc;
};

// Only the server is real; anything else a test reaches is a fault of the test.
class FakeCorvid : public platform::host::ICorvidApi {
public:
    platform::host::IApiServer& server() override { return server_; }
    FakeAdHocPackets& adHoc() { return server_.adHoc; }

    platform::host::IApiStatus& status() override { return unused<platform::host::IApiStatus>(); }
    platform::host::IApiBanking& banking() override { return unused<platform::host::IApiBanking>(); }
    platform::host::IApiSounds& sounds() override { return unused<platform::host::IApiSounds>(); }
    platform::host::ILocalized& localized() override { return unused<platform::host::ILocalized>(); }
    platform::host::IStorage& storage() override { return unused<platform::host::IStorage>(); }
    platform::host::ISession& session() override { return unused<platform::host::ISession>(); }
    platform::host::IPreloader& preloader() override { return unused<platform::host::IPreloader>(); }
    platform::host::IModuleInformation& moduleInformation() override {
        return unused<platform::host::IModuleInformation>();
    }
    platform::events::EventDispatcher& hostNotifications() override {
        return unused<platform::events::EventDispatcher>();
    }
    std::shared_ptr<platform::display::DisplayObjectContainer> gameStage() override {
        return unused<std::shared_ptr<platform::display::DisplayObjectContainer>>();
    }
    platform::host::IDeviceDialogs& deviceDialogs() override {
        return unused<platform::host::IDeviceDialogs>();
    }
    platform::host::ICasinoSettings& casinoSettings() override {
        return unused<platform::host::ICasinoSettings>();
    }
    std::shared_ptr<platform::display::DisplayObjectContainer> frame() override {
        return unused<std::shared_ptr<platform::display::DisplayObjectContainer>>();
    }

private:
    // Returns T& only to fit the accessors' return statements; it always throws, so no reference
    // is ever formed. The accessors that return a shared_ptr by value use it with the pointer type
    // itself as T.
    template <class T>
    [[noreturn]] T& unused() {
        throw std::logic_error("the fake host has no such member");
    }

    FakeServer server_;
};

}  // namespace response_test
