/*
 * Turns each response announcement into a state update in two steps: the subclass derives its
 * state in updateState, then the agent publishes itself as the payload. The order matters, because
 * subscribers read the new state through that pointer. If updateState throws, the update is not
 * published.
 */
#include "games/logicblocks/agents/GameStateAgent.hpp"

#include "games/errors/GameEngineError.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/data/ResponseDataCore.hpp"

namespace brx::corvid::games::logicblocks::agents {

using framework::Diplomat;

GameStateAgent::GameStateAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.agents.GameStateAgent");
}

void GameStateAgent::defineServices() {
    registerService<Payload>(SERVICE_UPDATE);
    Diplomat::subscribe(this, &GameStateAgent::onResponse, data::ResponseDataCore::PUBLISHER_NAME,
                        data::ResponseDataCore::SERVICE_RESPONSE, 900);
}

void GameStateAgent::updateState(framework::server::TransportLayer&) {
    throw errors::GameEngineError("Not Implemented");
}

// The record is handed on unchanged, so an override reads the response data's own payload from it.
void GameStateAgent::onResponse(framework::server::TransportLayer& record) {
    updateState(record);
    publish(SERVICE_UPDATE, Payload(this));
}

}  // namespace brx::corvid::games::logicblocks::agents
