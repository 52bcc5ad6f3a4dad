/*
 * Starts the roulette and drives the loading of its files as a chain of events. Setup hooks the
 * process-wide state into the framework's teardown, and module-init then builds the singletons and
 * publishers and asks for the first file. From there each arrival is recognised by its request id,
 * published through the Diplomat, and followed by the request for the next file. Server answers
 * take a separate path, straight to the parser's service. Publishers are looked up by name at the
 * moment of use, so they must be registered before a file or packet arrives.
 */
#include "games/roulette/ZeroWheelKickStart.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/CorvidSystemAgent.hpp"
#include "games/roulette/ZeroWheelPublishers.hpp"
#include "games/roulette/assets/AssetManager.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/config/ConfigurationServer.hpp"
#include "games/roulette/console/TutorialDisplay.hpp"
#include "games/roulette/constants/Constants.hpp"
#include "games/roulette/display/RouletteLayersAgent.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/pooling/PoolManager.hpp"
#include "games/roulette/service/ResponseServer.hpp"
#include "games/roulette/util/TimeManager.hpp"
#include "games/utils/FileContent.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/ApiFileLoadEvent.hpp"
#include "platform/host/ApiPacketEvent.hpp"
#include "platform/host/FileResponse.hpp"

namespace brx::corvid::games::roulette {

using constants::Constants;
using framework::Diplomat;
using framework::ModuleReference;
using platform::events::Event;
using platform::host::FileRequest;
using platform::host::FileResponse;

namespace {

using Arrival = std::shared_ptr<const FileResponse>;

// Nothing is put between the url and the name, so the module's url must already end in its
// separator.
std::string packageFile(std::string_view name) {
    return ModuleReference::moduleInfo().url() + std::string(name) +
           std::string(Constants::PACKAGE_EXTENSION);
}

// A package the host could not give holds nothing to go on with.
void requirePackage(const Arrival& response) {
    // A response can be free of failure and still carry no package, so both are tested, and the
    // message says which it was. The throw leaves onFileLoaded before the file is published or the
    // next one requested, which is what ends the chain.
    if (response->failed() || !response->package.package) {
        throw std::runtime_error(
            "ERROR: The file [" + response->request.id + "] (" + response->request.url +
            ") could not be loaded: " +
            (response->failed() ? response->failure : std::string("it holds no package")));
    }
}

}  // namespace

const std::array<std::string, 50>& ZeroWheelKickStart::SOUND_IDS() {
    // Built on the first call and kept for the process, so the returned reference stays valid.
    static const std::array<std::string, 50> ids = [] {
        std::array<std::string, 50> list;
        // The numbers take slots 0 to 36, "snd_0" to "snd_36". The slots after them are filled on
        // the assumption that HIGHEST_NUMBER is 36.
        for (int n = 0; n <= Constants::HIGHEST_NUMBER; ++n) {
            list[static_cast<std::size_t>(n)] = "snd_" + std::to_string(n);
        }
        const std::array<std::string_view, 13> rest = {
            "snd_betsplease", "snd_black",      "snd_red",   "snd_background", "snd_bounce1",
            "snd_bounce2",    "snd_bounce3",    "snd_chip1", "snd_chip2",      "snd_roll",
            "snd_land",       "snd_playerwins", "snd_button"};
        // Thirteen names follow the 37 numbers: i = 0 puts "snd_betsplease" in slot 37 and i = 12
        // puts "snd_button" in slot 49, the last of the 50. Adding a sound means changing this
        // array's size and the size of 50 together.
        for (std::size_t i = 0; i < rest.size(); ++i) {
            list[37 + i] = std::string(rest[i]);
        }
        return list;
    }();
    return ids;
}

ZeroWheelKickStart::ZeroWheelKickStart() {
    setClassDescription(CLASS_DESCRIPTION);
}

void ZeroWheelKickStart::joinFreshStart() {
    framework::ModuleTeardown::addFreshStartStep(&assets::AssetManager::dispose);
    // A fresh start must not fail over objects that a failed run left out of the pools.
    framework::ModuleTeardown::addFreshStartStep(+[] {
        // The exception is swallowed only in this step; the same call in dispose() lets it through
        // to the caller.
        try {
            pooling::PoolManager::dispose();
        } catch (const std::exception&) {
        }
    });
    framework::ModuleTeardown::addFreshStartStep(&config::BetConfig::dispose);
    framework::ModuleTeardown::addFreshStartStep(&util::TimeManager::reset);
}

// The tween library's point and circle plug-ins need no activation here: they are property kinds that
// any tween may use.
void ZeroWheelKickStart::setup(std::shared_ptr<platform::host::ICorvidApi> api,
                               std::shared_ptr<platform::display::DisplayObjectContainer> container) {
    // The clean-up steps and the layer classes are in place before the base's setup does any work.
    joinFreshStart();
    display::RouletteLayersAgent::registerLayerClasses();
    KickStart::setup(std::move(api), std::move(container));
    // A container that is not on a stage yet has none to give; the frame rate is then left as it
    // is.
    if (auto screen = KickStart::container()->stage()) {
        screen->setFrameRate(FRAME_RATE);
    }
}

void ZeroWheelKickStart::onInit(Event&) {
    // The agent is registered further down, in registerPublishers, so this subscription is made by
    // name ahead of that.
    Diplomat::subscribe(this, &ZeroWheelKickStart::exit,
                        logicblocks::agents::CorvidSystemAgent::PUBLISHER_NAME,
                        logicblocks::agents::CorvidSystemAgent::SERVICE_EXIT, 10000);
    assets::AssetManager::instance().init();
    pooling::PoolManager::instance().createPools();
    util::TimeManager::init(true);
    // The clock is initialised just before, so the first frame already finds it ready. The
    // connection goes into frame_, through which dispose cuts it.
    frame_.add(KickStart::container()->connect(Event::ENTER_FRAME, this, &ZeroWheelKickStart::update));
    fillBackground(true);
    registerPublishers();
    // Asked for last, because the arrival handler dereferences the publisher it looks up by name
    // without a further check.
    requestFile(FILE_CONFIG, getConfigName());
}

void ZeroWheelKickStart::registerPublishers() {
    ZeroWheelPublishers::registerAll();
}

void ZeroWheelKickStart::fillBackground(bool fill) {
    // Only a sprite can be drawn on; with another kind of container the background is skipped
    // silently.
    auto sprite = std::dynamic_pointer_cast<platform::display::Sprite>(KickStart::container());
    if (!sprite) {
        return;
    }
    auto& graphics = sprite->graphics();
    // Clearing comes first in both cases: a repeated fill does not pile up, and a call with false
    // just removes the rectangle.
    graphics.clear();
    if (fill) {
        graphics.beginFill(BACKGROUND, 1);
        graphics.drawRect(0, 0, framework::StageReference::stageWidth(),
                          framework::StageReference::stageHeight());
        graphics.endFill();
    }
}

void ZeroWheelKickStart::update(Event&) {
    util::TimeManager::update();
}

void ZeroWheelKickStart::onPacketReceived(Event& event) {
    // The record lives on the stack and is passed by address, so subscribers may use it only
    // during the syndicate call.
    framework::server::TransportLayer record(event.as<platform::host::ApiPacketEvent>().response->packet);
    Diplomat::syndicate(*Diplomat::publisherByName(service::ResponseServer::PUBLISHER_NAME),
                        service::ResponseServer::SERVICE_ON_DATA, &record);
}

// Passes an arrival on to the roulette's logic. The configuration does not come this way; it goes
// to the configuration server instead.
void ZeroWheelKickStart::fileReceived(const Arrival& response) {
    framework::server::TransportLayer record{platform::lang::Any(response)};
    Diplomat::syndicate(*Diplomat::publisherByName(logic::RouletteLogic::PUBLISHER_NAME),
                        logic::RouletteLogic::SERVICE_FILE_RECIEVED, &record);
}

void ZeroWheelKickStart::requestPackage(std::string_view id, std::string_view name) {
    requestFile(id, packageFile(name), FileRequest::PACKAGE_CONTENT);
}

void ZeroWheelKickStart::requestStrings() {
    requestFile(FILE_STRINGS, ModuleReference::moduleInfo().url() + std::string(STRINGS_FILE));
}

void ZeroWheelKickStart::onFileLoaded(Event& event) {
    // This copy of the shared pointer keeps the response alive for the whole handler, and id below
    // is a reference into it.
    const Arrival response = event.as<platform::host::ApiFileLoadEvent>().response;
    const std::string& id = response->request.id;
    if (id == FILE_CONFIG) {
        framework::server::TransportLayer record{platform::lang::Any(response)};
        // Published before the next request, so the configuration has been handed out by the time
        // a later file arrives. An exception from a subscriber also keeps that request from being
        // made.
        Diplomat::syndicate(*Diplomat::publisherByName(config::ConfigurationServer::PUBLISHER_NAME),
                            config::ConfigurationServer::SERVICE_CONFIG_RECEIVED, &record);
        requestPackage(FILE_REAL_MONEY, REAL_MONEY_PACKAGE);
    } else if (id == FILE_REAL_MONEY) {
        requirePackage(response);
        fileReceived(response);
        requestPackage(FILE_SOUNDS, SOUNDS_PACKAGE);
    } else if (id == FILE_SOUNDS) {
        requirePackage(response);
        const auto& ids = SOUND_IDS();
        // The sounds are given to the host before the arrival is published, so a subscriber can
        // already use them.
        api()->sounds().add(response->package.package, std::vector<std::string>(ids.begin(), ids.end()),
                            Constants::SOUND_GROUP);
        fileReceived(response);
        // A player without the stored mark gets five requests in all, with the tutorial fourth and
        // the strings fifth; one who has it gets four, going from the sounds straight to the
        // strings.
        if (!console::TutorialDisplay::hasStoredData(console::TutorialDisplay::STORE_TUTORIAL_DISPLAYED)) {
            requestPackage(FILE_TUTORIAL, TUTORIAL_PACKAGE);
        } else {
            requestStrings();
        }
    } else if (id == FILE_TUTORIAL) {
        requirePackage(response);
        fileReceived(response);
        requestStrings();
    } else if (id == FILE_STRINGS) {
        framework::server::TransportLayer record{platform::lang::Any(response)};
        // The texts are registered before the arrival is published, so subscribers can look them
        // up. No request follows: this is the end of the chain.
        api()->localized().registerStrings({utils::FileContent::xmlRoot(record, "data", "string table")});
        fileReceived(response);
    }
}

void ZeroWheelKickStart::dispose() {
    // Sounds, frame handler and background are dealt with while the base is still intact, since
    // they are reached through its api and container. The running volume change is stopped before
    // the sounds it acts on are removed.
    auto& sounds = api()->sounds();
    sounds.stopVolumeOverTime("snd_roll", Constants::SOUND_GROUP);
    sounds.stopAll(Constants::SOUND_GROUP);
    sounds.removeAll(Constants::SOUND_GROUP);
    frame_.clear();
    fillBackground(false);
    KickStart::dispose();
    assets::AssetManager::dispose();
    pooling::PoolManager::dispose();
    config::BetConfig::dispose();
}

}  // namespace brx::corvid::games::roulette
