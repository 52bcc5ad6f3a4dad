#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "games/framework/IKickStart.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/host/IDeviceGame.hpp"

namespace brx::corvid::games::framework {

class KickStart;

// The module side of the host's entry contract, base of each game's module class. It wires the module
// to the host's notices within start(), relays a fixed set of them back to the host as module events
// raised on itself, mutes the host's sounds while the application is in the background, and runs the
// clean-up handshake that ends with an empty game container. A game supplies kickstart().
class BaseDeviceGame : public platform::display::DisplayObjectContainer, public platform::host::IDeviceGame {
public:
    void start(std::shared_ptr<platform::host::IGamePlatform> platform) override;
    void stop() override;
    void requestStop() override;
    void systemError(std::string_view message = {}) override;
    void balanceUpdate(std::uint32_t balance) override;
    void cancelBankDialog() override {}
    platform::events::EventDispatcher& events() override { return *this; }

    // Sets the start-up object up with the host interface and the game container.
    void createGameEntry(KickStart& kickStart);
    const std::shared_ptr<platform::display::DisplayObjectContainer>& dOC() const noexcept { return _dOC; }

    // Removes every node of the container's subtree that is not itself a container.
    static void cleanDisplayObject(platform::display::DisplayObjectContainer& container);

protected:
    BaseDeviceGame() = default;

    // Creates the game's start-up object, keeps it in _kickstart and sets it up with _api and _dOC.
    virtual void kickstart();

    virtual void onInitialize(bool initialized);
    virtual void onGameUpdatedBalance(std::uint32_t balance);
    virtual void onGameDisposed(platform::events::Event& event);
    virtual void onBackground(platform::events::Event& event);
    virtual void onForeground(platform::events::Event& event);
    virtual void onInitializeUpdated(platform::events::Event& event);
    virtual void onExit(platform::events::Event& event);
    virtual void onInsufficientCredits(platform::events::Event& event);
    virtual void onBanking(platform::events::Event& event);
    virtual void onPracticeToReal(platform::events::Event& event);
    virtual void onShowPreloader(platform::events::Event& event);

    std::shared_ptr<platform::host::ICorvidApi> _api;
    std::shared_ptr<platform::display::DisplayObjectContainer> _dOC;
    // The host's mute as it was when the application went to the background.
    bool _muteState = false;
    std::shared_ptr<IKickStart> _kickstart;

private:
    void raise(std::string_view type);
    platform::host::ICorvidApi& api() const;

    bool inBackground_ = false;
    // The host's notices, by how long they are relayed: the first initialised notice; until stop();
    // until the clean-up.
    platform::lang::ConnectionList initializedNotice_;
    platform::lang::ConnectionList untilStop_;
    platform::lang::ConnectionList untilCleanUp_;
};

}  // namespace brx::corvid::games::framework
