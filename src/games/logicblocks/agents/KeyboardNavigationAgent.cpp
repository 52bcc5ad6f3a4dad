/*
 * Waits for the conductor's "READY", then attaches one key listener to the stage and turns each
 * arrow press into a page number one lower or higher. The listener's connection lives in keys_,
 * which disposal empties before the base class cleans up.
 */
#include "games/logicblocks/agents/KeyboardNavigationAgent.hpp"

#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/publishers/PageServerCore.hpp"
#include "platform/display/KeyboardEvent.hpp"

namespace brx::corvid::games::logicblocks::agents {

using framework::Diplomat;
using publishers::PageServerCore;

KeyboardNavigationAgent::KeyboardNavigationAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.agents.KeyboardNavigationAgent");
}

void KeyboardNavigationAgent::defineServices() {
    Diplomat::subscribe(this, &KeyboardNavigationAgent::onConductorReady, ConductorAgentCore::PUBLISHER_NAME,
                        ConductorAgentCore::SERVICE_READY, 0);
}

void KeyboardNavigationAgent::onConductorReady(framework::server::TransportLayer& record) {
    conductor_ = record.dataAs<ConductorAgentCore::Payload>();
    conductorIn_ = true;
    // canConfig() turns false once setup() has begun, so a repeated "READY" cannot attach a second
    // listener and turn two pages per press.
    if (canConfig()) {
        setup();
    }
}

void KeyboardNavigationAgent::setup() {
    // Set before the stage is looked up, so a missing stage or a failure is final and a later
    // "READY" does not retry.
    isConfig_ = true;
    try {
        const auto stage = framework::StageReference::stage().stage();
        if (!stage) {
            return;
        }
        keys_.add(stage->connect(platform::display::KeyboardEvent::KEY_DOWN, this,
                                 &KeyboardNavigationAgent::onKeyDown));
    } catch (...) {
        // Without a stage to listen on, no key is followed.
    }
}

void KeyboardNavigationAgent::onKeyDown(platform::events::Event& event) {
    const auto code = event.as<platform::display::KeyboardEvent>().keyCode;
    // With page 3 showing, KEY_LEFT gives -1 and asks for page 2, while KEY_RIGHT asks for 4;
    // other keys give 0 and are ignored.
    const int step = code == KEY_LEFT ? -1 : code == KEY_RIGHT ? 1 : 0;
    if (step == 0 || !Diplomat::isPublisher(PageServerCore::PUBLISHER_NAME)) {
        return;
    }
    const auto pages = Diplomat::publisherByName<PageServerCore>(PageServerCore::PUBLISHER_NAME);
    if (pages->canShow()) {
        pages->setPageNumber(pages->pageNumber() + step);
    }
}

void KeyboardNavigationAgent::dispose() {
    keys_.clear();
    conductor_ = nullptr;
    Publisher::dispose();
}

}  // namespace brx::corvid::games::logicblocks::agents
