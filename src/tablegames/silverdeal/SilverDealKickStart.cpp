/*
 * Adds the game's publishers to the broker after the framework's own. BJSoundAgent and
 * ConsoleAgent reach other publishers by name rather than by pointer, so what they name has to be
 * registered for their subscriptions and lookups to work.
 */
#include "tablegames/silverdeal/SilverDealKickStart.hpp"

#include <memory>

#include "games/framework/Broker.hpp"
#include "games/logicblocks/agents/KeyboardNavigationAgent.hpp"
#include "games/logicblocks/agents/TutorialAgent.hpp"
#include "games/logicblocks/publishers/OptionDisplayServer.hpp"
#include "games/logicblocks/publishers/PageServerCore.hpp"
#include "tablegames/silverdeal/agents/BJSoundAgent.hpp"
#include "tablegames/silverdeal/agents/ConsoleAgent.hpp"
#include "tablegames/silverdeal/agents/DirectorAgent.hpp"
#include "tablegames/silverdeal/agents/GfxServer.hpp"
#include "tablegames/silverdeal/agents/SendPacketAgent.hpp"
#include "tablegames/silverdeal/packets/SilverDealResponsePacketPublisher.hpp"

namespace brx::corvid::tablegames::silverdeal {

SilverDealKickStart::SilverDealKickStart() {
    setClassDescription("brx.corvid.tablegames.silverdeal");
}

void SilverDealKickStart::registerPublishers() {
    KickStart::registerPublishers();
    auto& broker = games::framework::Broker::instance();
    broker.registerPublisher(std::make_shared<packets::SilverDealResponsePacketPublisher>());
    broker.registerPublisher(std::make_shared<agents::SendPacketAgent>());
    broker.registerPublisher(std::make_shared<agents::GfxServer>());
    // ConsoleAgent and BJSoundAgent both subscribe to this publisher's services; its notices make
    // them build the console and set up the sounds.
    broker.registerPublisher(std::make_shared<agents::DirectorAgent>());
    // ConsoleAgent looks this one up by name when the paytable button is clicked and uses the
    // result at once, so it has to be registered by then.
    broker.registerPublisher(std::make_shared<games::logicblocks::publishers::PageServerCore>());
    broker.registerPublisher(std::make_shared<games::logicblocks::agents::KeyboardNavigationAgent>());
    broker.registerPublisher(std::make_shared<games::logicblocks::publishers::OptionDisplayServer>());
    broker.registerPublisher(std::make_shared<agents::BJSoundAgent>());
    broker.registerPublisher(std::make_shared<agents::ConsoleAgent>());
    broker.registerPublisher(std::make_shared<games::logicblocks::agents::TutorialAgent>());
}

}  // namespace brx::corvid::tablegames::silverdeal
