/*
 * Gathers start-up notices that may arrive in any order and publishes SERVICE_READY once all the
 * flags are set. Four handlers raise their flag through conditionMet(), and onViewReady() raises
 * the fifth only when testView() accepts the view's component list; both paths end in testReady().
 * The engine notice is separate: it fills the publisher references and sets no flag.
 */
#include "games/logicblocks/agents/ConductorAgentCore.hpp"

#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/agents/DrawLayersAgent.hpp"
#include "games/logicblocks/agents/GameEngineRegistered.hpp"
#include "games/logicblocks/data/OptionsData.hpp"
#include "games/logicblocks/data/ResponseDataCore.hpp"
#include "games/logicblocks/data/SettingsData.hpp"
#include "games/logicblocks/data/types/TransViewReady.hpp"
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"
#include "games/logicblocks/publishers/ViewChangeServerCore.hpp"

namespace brx::corvid::games::logicblocks::agents {

using framework::Diplomat;

namespace {
constexpr int PRIORITY = 500;
// Above the options' re-read of the same answer, so the response data is in first.
constexpr int RESPONSE_PRIORITY = 1000;
}  // namespace

ConductorAgentCore::ConductorAgentCore() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.agents.ConductorAgentCore");
}

void ConductorAgentCore::defineServices() {
    registerService<Payload>(SERVICE_READY);

    Diplomat::subscribe(this, &ConductorAgentCore::onLayersDone, DrawLayersAgent::PUBLISHER_NAME,
                        DrawLayersAgent::SERVICE_DRAWLAYERS, PRIORITY);
    Diplomat::subscribe(this, &ConductorAgentCore::onConfigComplete, ConfigAgentCore::PUBLISHER_NAME,
                        ConfigAgentCore::SERVICE_COMPLETE, PRIORITY);
    Diplomat::subscribe(this, &ConductorAgentCore::onResponse, data::ResponseDataCore::PUBLISHER_NAME,
                        data::ResponseDataCore::SERVICE_RESPONSE, RESPONSE_PRIORITY);
    Diplomat::subscribe(this, &ConductorAgentCore::onOptions, data::OptionsData::PUBLISHER_NAME,
                        data::OptionsData::SERVICE_UPDATE, PRIORITY);
    Diplomat::subscribe(this, &ConductorAgentCore::onViewReady, publishers::NeoLoadServerCore::PUBLISHER_NAME,
                        publishers::NeoLoadServerCore::SERVICE_ON_VIEW_READY, PRIORITY);
    Diplomat::subscribe(this, &ConductorAgentCore::onEngineRegistered, GameEngineRegistered::PUBLISHER_NAME,
                        GameEngineRegistered::SERVICE_REGISTERED, PRIORITY);
}

void ConductorAgentCore::dispose() {
    // Drops the shared references so the conductor no longer keeps the other publishers alive; the
    // condition flags and announced_ are not reset here.
    response_.reset();
    settings_.reset();
    view_.reset();
    options_.reset();
    Publisher::dispose();
}

// The cached publishers are not tested, so READY does not wait for onEngineRegistered().
bool ConductorAgentCore::isReady() const {
    return layersDrawn_ && configComplete_ && responseIn_ && optionsIn_ && viewListed_;
}

// A direct call skips the isReady() test; only testReady() applies it.
void ConductorAgentCore::systemReady() {
    if (announced_) {
        return;
    }
    // Set before publishing: a subscriber that triggers testReady() during the publication then
    // finds the announcement made and cannot start a second one.
    announced_ = true;
    publish(SERVICE_READY, Payload(this));
}

void ConductorAgentCore::onLayersDone(TransportLayer&) {
    conditionMet(layersDrawn_);
}

void ConductorAgentCore::onConfigComplete(TransportLayer&) {
    conditionMet(configComplete_);
}

void ConductorAgentCore::onResponse(TransportLayer&) {
    conditionMet(responseIn_);
}

void ConductorAgentCore::onOptions(TransportLayer&) {
    conditionMet(optionsIn_);
}

// The view's name and level do not matter, only that it lists the conductor.
void ConductorAgentCore::onViewReady(TransportLayer& record) {
    // Once a view has listed the conductor the flag stays set and later records are no longer
    // unpacked, so a following view without it changes nothing.
    if (!viewListed_) {
        viewListed_ = testView(record.dataAs<data::types::TransViewReady>().components);
    }
    testReady();
}

// Every publisher is registered by now, so a missing one is a fault of the start-up order.
void ConductorAgentCore::onEngineRegistered(TransportLayer&) {
    options_ = Diplomat::publisherByName(data::OptionsData::PUBLISHER_NAME);
    response_ = Diplomat::publisherByName(data::ResponseDataCore::PUBLISHER_NAME);
    view_ = Diplomat::publisherByName(publishers::ViewChangeServerCore::PUBLISHER_NAME);
    settings_ = Diplomat::publisherByName(data::SettingsData::PUBLISHER_NAME);
}

// The flag comes by reference so four handlers can share this path. If the other four flags are
// set when onLayersDone() runs, isReady() turns true and READY goes out; a repeated layers notice
// passes isReady() again but stops at announced_.
void ConductorAgentCore::conditionMet(bool& condition) {
    condition = true;
    testReady();
}

void ConductorAgentCore::testReady() {
    if (isReady()) {
        systemReady();
    }
}

}  // namespace brx::corvid::games::logicblocks::agents
