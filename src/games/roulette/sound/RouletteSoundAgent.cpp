/*
 * Turns an options update into the mute state of one sound group of the host. defineServices()
 * sets up the subscription, and control then enters through onOptions(), which keeps no state of
 * its own between updates.
 */
#include "games/roulette/sound/RouletteSoundAgent.hpp"

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/data/OptionsData.hpp"
#include "games/roulette/constants/Constants.hpp"

namespace brx::corvid::games::roulette::sound {

using logicblocks::data::OptionsData;

RouletteSoundAgent::RouletteSoundAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.roulette.sound.RouletteSoundAgent");
}

void RouletteSoundAgent::defineServices() {
    framework::Diplomat::subscribe(this, &RouletteSoundAgent::onOptions, OptionsData::PUBLISHER_NAME,
                                   OptionsData::SERVICE_UPDATE, 0);
}

void RouletteSoundAgent::onOptions(framework::server::TransportLayer& record) {
    const auto* options = record.dataAs<OptionsData::Payload>();
    // The group is looked up afresh at each update, so one created later takes its state from the
    // next update.
    if (const auto group =
            framework::CorvidReference::corvid().sounds().group(constants::Constants::SOUND_GROUP)) {
        group->setMute(options->switchOffAllSounds());
    }
}

}  // namespace brx::corvid::games::roulette::sound
