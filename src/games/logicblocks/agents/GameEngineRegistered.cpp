#include "games/logicblocks/agents/GameEngineRegistered.hpp"

namespace brx::corvid::games::logicblocks::agents {

GameEngineRegistered::GameEngineRegistered() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.agents.GameEngineRegistered");
}

// The broker enters a publisher before it calls defineServices(), so the publication goes through.
void GameEngineRegistered::defineServices() {
    registerService(SERVICE_REGISTERED);
    syndicate(*this, SERVICE_REGISTERED);
}

}  // namespace brx::corvid::games::logicblocks::agents
