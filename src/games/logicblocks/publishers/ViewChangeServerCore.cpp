/*
 * Relays game-state updates as view announcements: defineServices() wires onUpdate() to the agent,
 * and updateState() is the hook through which a subclass changes the view.
 */
#include "games/logicblocks/publishers/ViewChangeServerCore.hpp"

#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/agents/GameStateAgent.hpp"

namespace brx::corvid::games::logicblocks::publishers {

using framework::Diplomat;

ViewChangeServerCore::ViewChangeServerCore() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.publishers.ViewChangeServerCore");
}

void ViewChangeServerCore::defineServices() {
    registerService<std::string>(SERVICE_UPDATE);
    Diplomat::subscribe(this, &ViewChangeServerCore::onUpdate, agents::GameStateAgent::PUBLISHER_NAME,
                        agents::GameStateAgent::SERVICE_UPDATE, 500);
}

// Announced on every update, also when the view stays the same.
void ViewChangeServerCore::onUpdate(framework::server::TransportLayer&) {
    // Must precede the publish, since an override may rewrite view_ here; reversed, subscribers
    // would receive the previous view.
    updateState();
    publish(SERVICE_UPDATE, view_);
}

}  // namespace brx::corvid::games::logicblocks::publishers
