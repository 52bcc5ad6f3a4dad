#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/host/ICorvidApi.hpp"
#include "sim/host/LocalHost.hpp"

namespace response_test {

// The local host, except that a test can run code inside unregisterHandler or make it fail, which
// the local host never does. Only for the disposal tests that need exactly that: everything else
// goes to the local host, which records it. Events raised on the local host's server do not reach
// listeners added to this one; those tests add none.
class TrappingHost : public platform::host::ICorvidApi {
public:
    explicit TrappingHost(std::shared_ptr<sim::host::LocalHost> host)
        : host_(std::move(host)), server_(*this, *host_) {}

    // Runs inside unregisterHandler, before the local host hears of the call.
    std::function<void()> onUnregister;
    // unregisterHandler throws once the local host has heard of the call.
    bool failOnUnregister = false;

    platform::host::IApiServer& server() override { return server_; }

    platform::host::IApiStatus& status() override { return host_->status(); }
    platform::host::IApiBanking& banking() override { return host_->banking(); }
    platform::host::IApiSounds& sounds() override { return host_->sounds(); }
    platform::host::ILocalized& localized() override { return host_->localized(); }
    platform::host::IStorage& storage() override { return host_->storage(); }
    platform::host::ISession& session() override { return host_->session(); }
    platform::host::IPreloader& preloader() override { return host_->preloader(); }
    platform::host::IModuleInformation& moduleInformation() override { return host_->moduleInformation(); }
    platform::events::EventDispatcher& hostNotifications() override { return host_->hostNotifications(); }
    std::shared_ptr<platform::display::DisplayObjectContainer> gameStage() override {
        return host_->gameStage();
    }
    platform::host::IDeviceDialogs& deviceDialogs() override { return host_->deviceDialogs(); }
    platform::host::ICasinoSettings& casinoSettings() override { return host_->casinoSettings(); }
    std::shared_ptr<platform::display::DisplayObjectContainer> frame() override { return host_->frame(); }
    void openInBrowser(std::string_view address) override { host_->openInBrowser(address); }

private:
    class Packets : public platform::host::IAdHocPackets {
    public:
        Packets(TrappingHost& owner, platform::host::IAdHocPackets& local) : owner_(owner), local_(local) {}

        void registerHandler(platform::host::AdHocPacketTypes type, Handler handler) override {
            local_.registerHandler(type, std::move(handler));
        }
        void unregisterHandler(platform::host::AdHocPacketTypes type) override {
            if (owner_.onUnregister) {
                owner_.onUnregister();
            }
            local_.unregisterHandler(type);
            if (owner_.failOnUnregister) {
                throw std::runtime_error("host went away");
            }
        }

    private:
        TrappingHost& owner_;
        platform::host::IAdHocPackets& local_;
    };

    class Server : public platform::host::IApiServer {
    public:
        Server(TrappingHost& owner, sim::host::LocalHost& host)
            : local_(host.server()), packets_(owner, local_.adHocPackets()) {}

        void loadFile(const platform::host::FileRequest& request) override { local_.loadFile(request); }
        void sendPacket(const platform::host::PacketRequest& request) override { local_.sendPacket(request); }
        platform::host::IAdHocPackets& adHocPackets() override { return packets_; }
        platform::host::IApplicationDomain& applicationDomain() override {
            return local_.applicationDomain();
        }

    private:
        platform::host::IApiServer& local_;
        Packets packets_;
    };

    std::shared_ptr<sim::host::LocalHost> host_;
    Server server_;
};

}  // namespace response_test
