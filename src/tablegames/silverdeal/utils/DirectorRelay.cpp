/*
 * Forwards a payload to the director's listeners, looking the director up afresh on each call, so
 * one registered later is found by the next call.
 */
#include "tablegames/silverdeal/utils/DirectorRelay.hpp"

#include <string>
#include <utility>

#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/server/TransportLayer.hpp"

namespace brx::corvid::tablegames::silverdeal::utils {

void DirectorRelay::publish(std::string_view service, platform::lang::Any payload) {
    const auto director = games::framework::Broker::instance().publisherByName(PUBLISHER_NAME);
    if (!director) {
        return;
    }
    // The record is a local and ends with this call.
    games::framework::server::TransportLayer record(std::move(payload));
    games::framework::Diplomat::syndicate(*director, service, &record);
}

void DirectorRelay::playSound(std::string_view soundId) {
    // The id is copied into a string so the payload does not depend on the caller's text.
    publish(SERVICE_SOUND_PLAY, platform::lang::Any(std::string(soundId)));
}

}  // namespace brx::corvid::tablegames::silverdeal::utils
