/*
 * Plays the game's sounds through one host sound group, driven entirely by notices from other
 * publishers. The setup notice creates the group from the configured ids; until then play and
 * options notices are dropped. Muting acts on the whole group, and muteBackground_ carries the
 * last options choice over to the next start of the background loop.
 */
#include "tablegames/silverdeal/agents/BJSoundAgent.hpp"

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/data/OptionsData.hpp"
#include "platform/xml/Node.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"
#include "tablegames/silverdeal/utility/ConsoleServices.hpp"
#include "tablegames/silverdeal/utility/DirectorServices.hpp"
#include "tablegames/silverdeal/utility/SoundConstants.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

using games::framework::CorvidReference;
using games::framework::Diplomat;
using games::logicblocks::data::OptionsData;

BJSoundAgent::BJSoundAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.tablegames.silverdeal.agents.BJSoundAgent");
}

void BJSoundAgent::defineServices() {
    Diplomat::subscribe(this, &BJSoundAgent::onSoundSetup, utility::DirectorServices::PUBLISHER_NAME,
                        utility::DirectorServices::SERVICE_SOUND_SETUP);
    Diplomat::subscribe(this, &BJSoundAgent::onSoundPlay, utility::DirectorServices::PUBLISHER_NAME,
                        utility::DirectorServices::SERVICE_SOUND_PLAY);
    // The console's sounds share the director's handler, so both services have to carry the sound
    // id as a std::string.
    Diplomat::subscribe(this, &BJSoundAgent::onSoundPlay, utility::ConsoleServices::PUBLISHER_NAME,
                        utility::ConsoleServices::SERVICE_SOUND_PLAY);
    Diplomat::subscribe(this, &BJSoundAgent::onOptions, OptionsData::PUBLISHER_NAME,
                        OptionsData::SERVICE_UPDATE);
}

void BJSoundAgent::onSoundSetup(TransportLayer& record) {
    // Cleared first so that a second setup replaces the ids instead of adding to them.
    ids_.clear();
    for (const auto& sound : record.dataAs<platform::xml::Node>().children("Sound")) {
        ids_.emplace_back(sound.attributeOr("id", ""));
    }
    auto& registry = games::components::loader::TheMostIntelligentLoader::instance();
    group_ = CorvidReference::corvid().sounds().add(registry.getResourceContainer(SOUNDS_RESOURCE)->package(),
                                                    ids_, GROUP_NAME);
    // The stored option sets the first mute state, but muteBackground_ isn't touched and stays
    // true until an options notice.
    group_->setMute(
        Diplomat::publisherByName<OptionsData>(OptionsData::PUBLISHER_NAME)->switchOffAllGameSounds());
}

void BJSoundAgent::onSoundPlay(TransportLayer& record) {
    if (!group_) {
        return;
    }
    const std::string& id = record.dataAs<std::string>();
    if (id == utility::SoundConstants::SND_BACKGROUND) {
        group_->play(id, 0, BACKGROUND_LOOPS);
        // With no options notice yet, starting the background mutes the group, including sounds
        // played after it. Once a notice has said the sounds are on, muteBackground_ is false and
        // the loop starts without changing the mute state.
        if (muteBackground_) {
            group_->setMute(true);
        }
    } else {
        group_->play(id);
    }
}

void BJSoundAgent::onOptions(TransportLayer& record) {
    if (!group_) {
        return;
    }
    const bool off = record.dataAs<OptionsData::Payload>()->switchOffAllSounds();
    group_->setMute(off);
    muteBackground_ = off;
}

// A module stopped before its sounds were set up has no group to take off the host.
void BJSoundAgent::dispose() {
    // The group is emptied before the host drops it by name; the reset then makes late play
    // notices do nothing.
    if (group_) {
        group_->removeAll();
        CorvidReference::corvid().sounds().removeAll(GROUP_NAME);
        group_.reset();
    }
    ids_.clear();
    ids_.shrink_to_fit();
    Publisher::dispose();
}

}  // namespace brx::corvid::tablegames::silverdeal::agents
