#include "sim/modules/ModuleReset.hpp"

#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/GameInfoReference.hpp"
#include "games/framework/KickStart.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/framework/StageReference.hpp"
#include "games/utils/RegionIndex.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace sim::modules {

void resetFramework() {
    // The broker first: disposing its publishers may still reach the holders below.
    brx::corvid::games::framework::Broker::instance().dispose();
    brx::corvid::games::framework::CorvidReference::reset();
    brx::corvid::games::framework::ModuleReference::kill();
    brx::corvid::games::framework::GameInfoReference::reset();
    brx::corvid::games::framework::StageReference::reset();
    brx::corvid::games::framework::KickStart::reset();
    brx::corvid::games::utils::RegionIndex::kill();
}

void resetTime() {
    // The clock first: its reset drops every frame listener, the tween engine's too, which the
    // engine's reset then adds again.
    platform::time::Clock::instance().reset();
    platform::tween::TweenEngine::instance().reset();
}

}  // namespace sim::modules
