/*
 * Keeps three values about the host's side of the game: the last known balance, an error flag and
 * whether the host was told that the module is initialised. An exit request arrives on one of the
 * agent's own services and leaves through setExit as the exit announcement. The balance has two
 * writers, a response with a player record and a bank balance notice, and the later one wins. The
 * error and view flags go from false to true, and nothing here sets them back.
 */
#include "games/logicblocks/agents/CorvidSystemAgent.hpp"

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/data/ResponseDataCore.hpp"
#include "games/logicblocks/data/types/TransViewReady.hpp"
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"

namespace brx::corvid::games::logicblocks::agents {

using framework::Diplomat;

CorvidSystemAgent::CorvidSystemAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.agents.CorvidSystemAgent");
}

// The agent's own services are registered before the subscriptions, four of which listen to those
// same services. The bank balance is the one service registered with a payload type, and
// onBankBalance must read it as that type.
void CorvidSystemAgent::defineServices() {
    registerService(SERVICE_SYSTEM_READY);
    registerService<std::uint32_t>(SERVICE_BANK_BALANCE);
    registerService(SERVICE_EXIT);
    registerService(SERVICE_REQUEST_EXIT);
    registerService(SERVICE_ERROR);

    Diplomat::subscribe(this, &CorvidSystemAgent::onViewReady, publishers::NeoLoadServerCore::PUBLISHER_NAME,
                        publishers::NeoLoadServerCore::SERVICE_ON_VIEW_READY);
    Diplomat::subscribe(this, &CorvidSystemAgent::onSystemReady, PUBLISHER_NAME, SERVICE_SYSTEM_READY);
    Diplomat::subscribe(this, &CorvidSystemAgent::onRequestExit, PUBLISHER_NAME, SERVICE_REQUEST_EXIT);
    Diplomat::subscribe(this, &CorvidSystemAgent::onError, PUBLISHER_NAME, SERVICE_ERROR);
    Diplomat::subscribe(this, &CorvidSystemAgent::onResponse, data::ResponseDataCore::PUBLISHER_NAME,
                        data::ResponseDataCore::SERVICE_RESPONSE);
    Diplomat::subscribe(this, &CorvidSystemAgent::onBankBalance, PUBLISHER_NAME, SERVICE_BANK_BALANCE);
}

void CorvidSystemAgent::setExit(bool exit) {
    if (exit) {
        syndicate(*this, SERVICE_EXIT);
    }
}

// The host is told once, when a view other than the preloader's that lists this agent is ready.
void CorvidSystemAgent::onViewReady(TransportLayer& record) {
    const auto& ready = record.dataAs<data::types::TransViewReady>();
    if (viewSeen_ || ready.view == PRELOAD_VIEW) {
        return;
    }
    // The result stays false for a view that does not list this agent, so the next ready view is
    // tested again; once true, the check above ends the matter and the host is not told twice.
    viewSeen_ = testView(ready.components);
    if (viewSeen_) {
        framework::CorvidReference::corvid().status().setInitialized(true);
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

// An announcement without a player record says nothing about the balance, so the last one stays.
void CorvidSystemAgent::onResponse(TransportLayer& record) {
    const auto& player = record.dataAs<data::ResponseDataCore::Payload>()->player();
    if (player) {
        balance_ = player->balance();
    }
}

void CorvidSystemAgent::onBankBalance(TransportLayer& record) {
    // Replaces whatever the last response left. A double holds each 32-bit unsigned value exactly,
    // so nothing is rounded.
    balance_ = record.dataAs<std::uint32_t>();
}

}  // namespace brx::corvid::games::logicblocks::agents
