#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/interfaces/IActor.hpp"
#include "games/logicblocks/agents/ConductorAgentCore.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Event.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace brx::corvid::games::logicblocks::agents {

// Turns the pages with the arrow keys: from the conductor's readiness on, left and right on the stage
// that holds the game container ask the page publisher for the page before or after the current one.
class KeyboardNavigationAgent : public framework::server::Publisher, public interfaces::IActor {
public:
    static constexpr std::string_view PUBLISHER_NAME = "KEYBOARD_NAVIGATION_AGENT";
    static constexpr std::uint32_t KEY_LEFT = 37;
    static constexpr std::uint32_t KEY_RIGHT = 39;

    KeyboardNavigationAgent();

    void defineServices() override;

    bool canShow() const override { return true; }
    bool canDo() const override { return true; }
    bool isReady() const override { return true; }
    bool canConfig() const override { return !isConfig_ && conductorIn_; }

    // Whether a key listener is attached.
    bool listening() const noexcept { return !keys_.empty(); }

    // Stops listening for keys; never fails.
    void dispose() override;

private:
    void onConductorReady(framework::server::TransportLayer& record);
    void setup();
    void onKeyDown(platform::events::Event& event);

    ConductorAgentCore::Payload conductor_ = nullptr;
    bool conductorIn_ = false;
    bool isConfig_ = false;
    platform::lang::ConnectionList keys_;
};

}  // namespace brx::corvid::games::logicblocks::agents
