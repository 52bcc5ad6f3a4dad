/*
 * Raises the round director's services for callers that are no publishers: it looks the director
 * up on each call and hands Diplomat the payload in a transport record.
 */
#include "tablegames/silverdeal/utility/DirectorRelay.hpp"

#include <string>
#include <utility>

#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/server/TransportLayer.hpp"
#include "tablegames/silverdeal/utility/DirectorServices.hpp"

namespace brx::corvid::tablegames::silverdeal::utility {

void DirectorRelay::publish(std::string_view service, platform::lang::Any payload) {
    const auto director =
        games::framework::Broker::instance().publisherByName(DirectorServices::PUBLISHER_NAME);
    if (!director) {
        return;
    }
    // The record is a local, so the pointer passed on is valid only until publish returns.
    games::framework::server::TransportLayer record(std::move(payload));
    games::framework::Diplomat::syndicate(*director, service, &record);
}

void DirectorRelay::playSound(std::string_view soundId) {
    // The copy gives the payload its own text, independent of the caller's view.
    publish(DirectorServices::SERVICE_SOUND_PLAY, platform::lang::Any(std::string(soundId)));
}

}  // namespace brx::corvid::tablegames::silverdeal::utility
