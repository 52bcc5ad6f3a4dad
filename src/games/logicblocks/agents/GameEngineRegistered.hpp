#pragma once

#include <string_view>

#include "games/framework/server/Publisher.hpp"

namespace brx::corvid::games::logicblocks::agents {

// Announces, at its own registration, that every publisher of the module is registered; so it is
// registered after all of them.
class GameEngineRegistered : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "AGENT_ENGINE_REGISTERED";
    static constexpr std::string_view SERVICE_REGISTERED = "ENGINE_REGISTERED";

    GameEngineRegistered();

    void defineServices() override;
};

}  // namespace brx::corvid::games::logicblocks::agents
