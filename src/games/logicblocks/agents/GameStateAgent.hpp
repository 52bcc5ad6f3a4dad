#pragma once

#include <string_view>

#include "games/framework/server/Publisher.hpp"

namespace brx::corvid::games::logicblocks::agents {

// Base of a game's own state agent: after every complete server answer the game derives its state,
// then the agent announces the update, on which the view publisher announces the view.
class GameStateAgent : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "AGENT_GameStateAgent";
    // Payload: the agent itself (GameStateAgent*).
    static constexpr std::string_view SERVICE_UPDATE = "UPDATE";

    static constexpr std::string_view STATE_PRELOAD = "PRELOAD";
    static constexpr std::string_view STATE_CONFIG = "CONFIG";

    using Payload = GameStateAgent*;

    GameStateAgent();

    void defineServices() override;

protected:
    // Takes the response data's announcement. A game's agent must override it: the base fails with
    // GameEngineError "Not Implemented".
    virtual void updateState(framework::server::TransportLayer& record);

private:
    void onResponse(framework::server::TransportLayer& record);
};

}  // namespace brx::corvid::games::logicblocks::agents
