/*
 * Keeps six boolean options in memory and publishes them whenever they have been taken over. Two
 * paths fill the same fields: a completed server answer makes onRefresh load them from storage,
 * and an options page update makes onOptions copy them from the record. As onOptions stores
 * nothing, the next completed answer replaces its values with whatever storage holds by then.
 */
#include "games/logicblocks/data/OptionsData.hpp"

#include <string>

#include "games/dataTypes/TransOptionsData.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/logicblocks/publishers/OptionDisplayServer.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::logicblocks::data {

using framework::Diplomat;
using publishers::OptionDisplayServer;
using publishers::ResponseServerCore;

OptionsData::OptionsData() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.data.OptionsData");
}

void OptionsData::defineServices() {
    registerService<Payload>(SERVICE_UPDATE);
    defineSubscribers();
}

void OptionsData::defineSubscribers() {
    Diplomat::subscribe(this, &OptionsData::onOptions, OptionDisplayServer::PUBLISHER_NAME,
                        OptionDisplayServer::SERVICE_OPTIONS_UPDATE, 900);
    Diplomat::subscribe(this, &OptionsData::onRefresh, ResponseServerCore::PUBLISHER_NAME,
                        ResponseServerCore::SERVICE_COMPLETE, 900);
    // The writer is bound to the module id as it stands now, so the module info has to be in place
    // before the services are defined.
    _saveDelay = std::make_unique<utils::SaveDelay>(framework::ModuleReference::moduleInfo().id(),
                                                    SAVE_DELAY_MS, std::string(KEY_DISPLAY_AS_COINS));
}

void OptionsData::dispose() {
    Publisher::dispose();
    // The check covers a dispose() without an earlier defineSubscribers(), and the reset makes a
    // repeated call skip the writer.
    if (_saveDelay) {
        _saveDelay->dispose();
        _saveDelay.reset();
    }
}

void OptionsData::onRefresh(TransportLayer&) {
    // All six fields are assigned before the publication, so a subscriber does not see a mix of
    // old and new options.
    displayAsCoins_ = getStoredData(KEY_DISPLAY_AS_COINS);
    switchOffAllGameSounds_ = getStoredData(KEY_SWITCH_OFF_ALL_GAME_SOUNDS);
    switchOffAllSounds_ = getStoredData(KEY_SWITCH_OFF_ALL_SOUNDS);
    switchOffBgSounds_ = getStoredData(KEY_SWITCH_OFF_BG_SOUNDS);
    switchOffWinSounds_ = getStoredData(KEY_SWITCH_OFF_WIN_SOUNDS);
    enableGestures_ = getStoredData(KEY_GESTURES);
    publishUpdate();
}

void OptionsData::onOptions(TransportLayer& record) {
    const auto& options = record.dataAs<dataTypes::TransOptionsData>();
    displayAsCoins_ = options.displayAsCoins();
    switchOffAllGameSounds_ = options.switchOffAllGameSounds();
    switchOffAllSounds_ = options.switchOffAllSounds();
    switchOffBgSounds_ = options.switchOffBgSounds();
    switchOffWinSounds_ = options.switchOffWinSounds();
    enableGestures_ = options.enableGestures();
    publishUpdate();
}

bool OptionsData::getStoredData(std::string_view key) const {
    const std::string stored = framework::CorvidReference::corvid().storage().loadData(
        framework::ModuleReference::moduleInfo().id(), key);
    // An entry such as "TRUE" or "1" reads as false.
    return platform::lang::isExactlyTrue(stored);
}

void OptionsData::publishUpdate() {
    // Carries a pointer, not a snapshot: a subscriber that keeps it sees later changes through the
    // getters.
    publish(SERVICE_UPDATE, Payload(this));
}

}  // namespace brx::corvid::games::logicblocks::data
