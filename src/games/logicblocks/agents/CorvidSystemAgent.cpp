#include "games/logicblocks/agents/CorvidSystemAgent.hpp"

#include "games/framework/Diplomat.hpp"

namespace brx::corvid::games::logicblocks::agents {

using framework::Diplomat;

CorvidSystemAgent::CorvidSystemAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.agents.CorvidSystemAgent");
}

void CorvidSystemAgent::defineServices() {
    registerService(SERVICE_SYSTEM_READY);
    registerService<std::uint32_t>(SERVICE_BANK_BALANCE);
    registerService(SERVICE_EXIT);
    registerService(SERVICE_REQUEST_EXIT);
    registerService(SERVICE_ERROR);

    Diplomat::subscribe(this, &CorvidSystemAgent::onSystemReady, PUBLISHER_NAME, SERVICE_SYSTEM_READY);
    Diplomat::subscribe(this, &CorvidSystemAgent::onRequestExit, PUBLISHER_NAME, SERVICE_REQUEST_EXIT);
    Diplomat::subscribe(this, &CorvidSystemAgent::onError, PUBLISHER_NAME, SERVICE_ERROR);
    Diplomat::subscribe(this, &CorvidSystemAgent::onBankBalance, PUBLISHER_NAME, SERVICE_BANK_BALANCE);
}

void CorvidSystemAgent::setExit(bool exit) {
    if (exit) {
        syndicate(*this, SERVICE_EXIT);
    }
}

void CorvidSystemAgent::onSystemReady(TransportLayer&) {}

void CorvidSystemAgent::onRequestExit(TransportLayer&) {
    setExit(true);
}

// A host system error has no other effect in the module.
void CorvidSystemAgent::onError(TransportLayer&) {
    error_ = true;
}

void CorvidSystemAgent::onBankBalance(TransportLayer& record) {
    balance_ = record.dataAs<std::uint32_t>();
}

}  // namespace brx::corvid::games::logicblocks::agents
