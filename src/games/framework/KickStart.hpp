#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/base/BaseClass.hpp"
#include "games/framework/IKickStart.hpp"
#include "games/framework/ModuleInfo.hpp"
#include "games/framework/server/TransportLayer.hpp"
#include "games/interfaces/ISubscriber.hpp"
#include "platform/host/FileRequest.hpp"

namespace brx::corvid::games::components::loader {
class TheMostIntelligentLoader;
}

namespace brx::corvid::games::framework {

class Broker;

// Base of each game's start-up object: the one place where the host meets the broker. It fills the
// static holders, turns the host's notices into broker publications, registers the core publishers,
// walks the file chain (framework ruleset, the game's ruleset when named, configuration), passes
// every server answer and later file on, and disposes the whole module when the exit is confirmed.
// Every public operation may be overridden.
class KickStart : public base::BaseClass, public interfaces::ISubscriber, public IKickStart {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.framework.KickStart";

    KickStart();

    // A game that extends it calls this first.
    void setup(std::shared_ptr<platform::host::ICorvidApi> api,
               std::shared_ptr<platform::display::DisplayObjectContainer> container) override;
    // A replacement must subscribe exit() to the system agent's "EXIT" at priority 10000 itself, or
    // the module is never disposed.
    void onInit(platform::events::Event& event) override;
    void registerPublishers() override;
    void onSystemReady(platform::events::Event& event) override;
    void onExit(platform::events::Event& event) override;
    virtual void onPacketReceived(platform::events::Event& event);
    virtual void onFileLoaded(platform::events::Event& event);
    // The game set's base address followed by its configuration's file name.
    virtual std::string getConfigName() const;
    virtual void exit(server::TransportLayer& record);
    // Ends by telling the host that the clean-up is done.
    void dispose() override;

    // Class-wide, kept from set-up on; the game-set record is dropped at disposal.
    static std::shared_ptr<platform::host::ICorvidApi> api() noexcept { return api_; }
    static std::shared_ptr<platform::display::DisplayObjectContainer> container() noexcept {
        return container_;
    }
    static std::shared_ptr<const ModuleInfo> moduleInfo() noexcept { return moduleInfo_; }
    // Drops the class-wide slots, which a module's exit leaves set; for tests that start afresh.
    static void reset() noexcept {
        api_.reset();
        container_.reset();
        moduleInfo_.reset();
    }

protected:
    // Asks the host for an XML file of the chain.
    void requestFile(
        std::string_view id, std::string url,
        platform::host::FileRequest::ContentType type = platform::host::FileRequest::XML_CONTENT);

    Broker* _broker = nullptr;
    // Everything this object, or a subclass, listens to on the host; ended at disposal.
    platform::lang::ConnectionList hostConnections_;

private:
    void onSystemError(platform::events::Event& event);
    void onBalanceChange(platform::events::Event& event);
    void listenToHost();
    const ModuleInfo& info() const;

    components::loader::TheMostIntelligentLoader* loader_ = nullptr;

    static inline std::shared_ptr<platform::host::ICorvidApi> api_;
    static inline std::shared_ptr<platform::display::DisplayObjectContainer> container_;
    static inline std::shared_ptr<const ModuleInfo> moduleInfo_;
};

}  // namespace brx::corvid::games::framework
