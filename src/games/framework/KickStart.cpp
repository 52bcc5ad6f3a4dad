/*
 * Turns host events into broker publications and runs the module's life from set-up to disposal.
 * setup() fills the class-wide slots and connects the host's events; the initialisation event then
 * registers the publishers and requests the first file. From there each arriving file of the
 * start-up chain is published and, by its request id, decides the next request. An exit takes two
 * steps: the host's request is published, and disposal waits for the system agent's exit service.
 * Publications run their subscribers before returning, so the statements after a relay see their
 * effects.
 */
#include "games/framework/KickStart.hpp"

#include <stdexcept>
#include <utility>

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/dataTypes/FormattingConfig.hpp"
#include "games/dataTypes/TextfieldConfig.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/ConductorAgentCore.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/agents/CorvidSystemAgent.hpp"
#include "games/logicblocks/agents/DrawLayersAgent.hpp"
#include "games/logicblocks/agents/GameEngineRegistered.hpp"
#include "games/logicblocks/data/CustomRuleSet.hpp"
#include "games/logicblocks/data/OptionsData.hpp"
#include "games/logicblocks/data/ResponseDataCore.hpp"
#include "games/logicblocks/data/SettingsData.hpp"
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"
#include "games/logicblocks/publishers/RealPlayerPromoAgent.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "games/logicblocks/publishers/ViewChangeServerCore.hpp"
#include "platform/host/ApiBankingEvent.hpp"
#include "platform/host/ApiFileLoadEvent.hpp"
#include "platform/host/ApiPacketEvent.hpp"
#include "platform/host/ApiStatusEvent.hpp"

namespace brx::corvid::games::framework {

using logicblocks::agents::CorvidSystemAgent;
using logicblocks::publishers::NeoLoadServerCore;
using platform::events::Event;
using platform::host::ApiBankingEvent;
using platform::host::ApiFileLoadEvent;
using platform::host::ApiPacketEvent;
using platform::host::ApiStatusEvent;
using platform::host::FileRequest;

namespace {

// Publishes on behalf of the named publisher; an unregistered name fails with the broker's text.
void relay(std::string_view publisher, std::string_view service, server::TransportLayer* record = nullptr) {
    // The returned shared pointer lives until the end of this statement, so the publisher outlasts
    // its own delivery even when a subscriber unregisters it, as disposal does. The name is looked
    // up anew on each call.
    Diplomat::syndicate(*Diplomat::publisherByName(publisher), service, record);
}

}  // namespace

KickStart::KickStart() {
    setClassDescription(CLASS_DESCRIPTION);
}

void KickStart::setup(std::shared_ptr<platform::host::ICorvidApi> api,
                      std::shared_ptr<platform::display::DisplayObjectContainer> container) {
    // Checked before anything is assigned, so a refused call leaves the class-wide slots as they
    // were.
    if (!api || !container) {
        throw std::invalid_argument("KickStart needs the host interface and the game container");
    }
    // The parameters are empty after these moves; the rest of the set-up has to use the members.
    api_ = std::move(api);
    container_ = std::move(container);
    // After an earlier disposal this is a new, empty broker, so nothing registered before carries
    // over.
    _broker = &Broker::instance();
    loader_ = &components::loader::TheMostIntelligentLoader::instance();
    listenToHost();
    dataTypes::FormattingConfig::initialize();
    dataTypes::TextfieldConfig::initialize();
    CorvidReference::setCorvid(api_);
    StageReference::setStage(container_);
    moduleInfo_ = std::make_shared<const ModuleInfo>(api_->moduleInformation().gameSet());
    // onInit() reads this record for its first address, so it must be in place before the host
    // announces the initialisation.
    ModuleReference::setModuleInfo(moduleInfo_);
}

void KickStart::listenToHost() {
    auto& status = api_->status();
    auto& server = api_->server();
    auto& host = hostConnections_;
    // The handlers named here that are virtual reach a game's override, since a call through a
    // member pointer is still dispatched. Every connection goes into the one list, which disposal
    // clears as a whole.
    host.add(status.connect(ApiStatusEvent::MODULE_INIT, this, &KickStart::onInit));
    host.add(status.connect(ApiStatusEvent::SYSTEM_READY, this, &KickStart::onSystemReady));
    host.add(status.connect(ApiStatusEvent::MODULE_EXIT, this, &KickStart::onExit));
    host.add(status.connect(ApiStatusEvent::SYSTEM_ERROR, this, &KickStart::onSystemError));
    host.add(server.connect(ApiPacketEvent::RECEIVED, this, &KickStart::onPacketReceived));
    host.add(server.connect(ApiFileLoadEvent::COMPLETE, this, &KickStart::onFileLoaded));
    host.add(api_->banking().connect(ApiBankingEvent::BALANCE_CHANGE, this, &KickStart::onBalanceChange));
}

// The holder and the class-wide record are set and dropped together.
const ModuleInfo& KickStart::info() const {
    // Read through the holder, so a call before set-up fails with the holder's message instead of
    // following a null pointer.
    return ModuleReference::moduleInfo();
}

void KickStart::onInit(Event&) {
    registerPublishers();
    // Larger priorities are called first, so at 10000 the module is torn down before any
    // subscriber of smaller priority hears of the exit.
    Diplomat::subscribe(this, &KickStart::exit, CorvidSystemAgent::PUBLISHER_NAME,
                        CorvidSystemAgent::SERVICE_EXIT, 10000);
    // Announces at its registration that every publisher is in, so it comes after all of them.
    Broker::instance().registerPublisher(std::make_shared<logicblocks::agents::GameEngineRegistered>());
    // Starts the file chain; onFileLoaded() makes the later requests. The address is joined
    // without a separator: "pkg/" gives "pkg/ruleset.xml".
    requestFile(DEFAULT_RULESET_ID, info().url() + "ruleset.xml");
}

// The core publishers, in the order their consumers rely on. Those still to come take their place
// in this list as they are written.
void KickStart::registerPublishers() {
    // An override that leaves out the system agent, the response server or the load server makes
    // the relays below fail, as they look these up by name.
    Broker& broker = Broker::instance();
    broker.registerPublisher(std::make_shared<logicblocks::publishers::ResponseServerCore>());
    broker.registerPublisher(std::make_shared<NeoLoadServerCore>());
    broker.registerPublisher(std::make_shared<logicblocks::publishers::ViewChangeServerCore>());
    broker.registerPublisher(std::make_shared<logicblocks::agents::ConfigAgentCore>());
    broker.registerPublisher(std::make_shared<logicblocks::agents::DrawLayersAgent>());
    broker.registerPublisher(std::make_shared<CorvidSystemAgent>());
    broker.registerPublisher(std::make_shared<logicblocks::agents::ConductorAgentCore>());
    broker.registerPublisher(std::make_shared<logicblocks::data::ResponseDataCore>());
    broker.registerPublisher(std::make_shared<logicblocks::data::SettingsData>());
    broker.registerPublisher(std::make_shared<logicblocks::data::OptionsData>());
    broker.registerPublisher(std::make_shared<logicblocks::data::CustomRuleSet>());
    broker.registerPublisher(std::make_shared<logicblocks::publishers::RealPlayerPromoAgent>());
}

void KickStart::onSystemReady(Event&) {
    relay(CorvidSystemAgent::PUBLISHER_NAME, CorvidSystemAgent::SERVICE_SYSTEM_READY);
}

void KickStart::onSystemError(Event&) {
    relay(CorvidSystemAgent::PUBLISHER_NAME, CorvidSystemAgent::SERVICE_ERROR);
}

void KickStart::onExit(Event&) {
    // Comes before the publication, whose subscribers run at once. Nothing is disposed here; that
    // happens in exit().
    api_->status().cancelExit();
    relay(CorvidSystemAgent::PUBLISHER_NAME, CorvidSystemAgent::SERVICE_REQUEST_EXIT);
}

void KickStart::onBalanceChange(Event&) {
    // The record lives on the stack for the length of the delivery, so a subscriber must not keep
    // its address.
    server::TransportLayer record(api_->banking().balance());
    relay(CorvidSystemAgent::PUBLISHER_NAME, CorvidSystemAgent::SERVICE_BANK_BALANCE, &record);
}

void KickStart::onPacketReceived(Event& event) {
    server::TransportLayer record(event.as<ApiPacketEvent>().response->packet);
    relay(logicblocks::publishers::ResponseServerCore::PUBLISHER_NAME,
          logicblocks::publishers::ResponseServerCore::SERVICE_ON_REFRESH, &record);
}

void KickStart::onFileLoaded(Event& event) {
    const NeoLoadServerCore::FileArrival response = event.as<ApiFileLoadEvent>().response;
    // A reference into the response, which therefore has to stay held until the last comparison.
    const std::string& id = response->request.id;
    server::TransportLayer record(response);
    if (id == DEFAULT_RULESET_ID) {
        relay(NeoLoadServerCore::PUBLISHER_NAME, NeoLoadServerCore::SERVICE_RULESET_RECEIVED, &record);
        if (info().hasRuleSet()) {
            // With the address "pkg/" and the ruleset name "gold" this asks for
            // "pkg/gold_ruleset.xml". The framework's ruleset has been delivered by now, so the
            // game's own always follows it.
            requestFile(RULESET_ID, info().url() + info().ruleSet() + "_ruleset.xml");
        } else {
            requestFile(CONFIG_ID, getConfigName());
        }
    } else if (id == RULESET_ID) {
        relay(NeoLoadServerCore::PUBLISHER_NAME, NeoLoadServerCore::SERVICE_RULESET_RECEIVED, &record);
        requestFile(CONFIG_ID, getConfigName());
    } else if (id == CONFIG_ID) {
        // The chain ends here: no further file is requested.
        relay(NeoLoadServerCore::PUBLISHER_NAME, NeoLoadServerCore::SERVICE_CONFIG_RECEIVED, &record);
    } else {
        relay(NeoLoadServerCore::PUBLISHER_NAME, NeoLoadServerCore::SERVICE_ON_GOT_IT, &record);
    }
}

std::string KickStart::getConfigName() const {
    return info().url() + info().config();
}

void KickStart::requestFile(std::string_view id, std::string url, FileRequest::ContentType type) {
    // The id comes back with the answer and selects the branch in onFileLoaded(). It is copied
    // because the view may not outlive the request.
    api_->server().loadFile(FileRequest{std::string(id), std::move(url), type});
}

void KickStart::exit(server::TransportLayer&) {
    // Runs inside the broker's delivery of the exit service, so the broker is disposed while that
    // delivery is still on the stack.
    dispose();
}

void KickStart::dispose() {
    api_->preloader().setBackgroundAlpha(1);
    // Must precede the teardown: a host event arriving after it would look up its publisher in a
    // fresh, empty broker and fail.
    hostConnections_.clear();
    // The tweens, the broker, the asset registry, the layers and the module's singletons, in order.
    ModuleTeardown::runExit();
    // Both are plain pointers to singletons and own nothing, so they are cleared once the teardown
    // has run.
    _broker = nullptr;
    loader_ = nullptr;
    // Only the game-set record is dropped. The host interface has to stay set, as the last
    // statement still calls through it.
    moduleInfo_.reset();
    BaseClass::dispose();
    // Memory is released as the last references go; there is no collector to ask.
    api_->status().setCleanedUp(true);
}

}  // namespace brx::corvid::games::framework
