/*
 * Keeps the roulette's publishers as a table of names and factories and registers them by walking
 * it from top to bottom. The table itself holds no publisher: every registration run makes new
 * objects, so nothing is carried over from an earlier one. The position in the table is the only
 * statement of which publisher may depend on which.
 */
#include "games/roulette/ZeroWheelPublishers.hpp"

#include "games/framework/Broker.hpp"
#include "games/logicblocks/agents/CorvidSystemAgent.hpp"
#include "games/roulette/chips/ChipController.hpp"
#include "games/roulette/config/ConfigurationServer.hpp"
#include "games/roulette/console/ConsoleController.hpp"
#include "games/roulette/console/TutorialDisplay.hpp"
#include "games/roulette/display/RouletteLayersAgent.hpp"
#include "games/roulette/display/RouletteOptionDisplayServer.hpp"
#include "games/roulette/display/RoulettePageServerCore.hpp"
#include "games/roulette/felt/BetAutomation.hpp"
#include "games/roulette/felt/FeltController.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/logic/RouletteOptionsData.hpp"
#include "games/roulette/service/RealPlayerPromotionAgent.hpp"
#include "games/roulette/service/RequestAgent.hpp"
#include "games/roulette/service/ResponseServer.hpp"
#include "games/roulette/sound/RouletteSoundAgent.hpp"
#include "games/roulette/wheel/WheelController.hpp"

namespace brx::corvid::games::roulette {

namespace {

// T needs a static PUBLISHER_NAME and a default constructor. The name can be read without making a
// publisher, and since it is kept as a view, it must refer to text that outlives the table.
template <class T>
ZeroWheelPublishers::Entry entry() {
    return {T::PUBLISHER_NAME, [] { return std::make_shared<T>(); }};
}

}  // namespace

const std::vector<ZeroWheelPublishers::Entry>& ZeroWheelPublishers::table() {
    // A new publisher belongs below those it relies on: one that needs RouletteLogic, the fourth
    // entry, can be fifth at the earliest.
    static const std::vector<Entry> entries = {
        // clang-format off
        entry<config::ConfigurationServer>(),
        entry<logicblocks::agents::CorvidSystemAgent>(),
        entry<display::RouletteLayersAgent>(),
        entry<logic::RouletteLogic>(),
        entry<service::RequestAgent>(),
        entry<service::ResponseServer>(),
        entry<display::RoulettePageServerCore>(),
        entry<logic::RouletteOptionsData>(),
        entry<sound::RouletteSoundAgent>(),
        entry<display::RouletteOptionDisplayServer>(),
        entry<felt::FeltController>(),
        entry<felt::BetAutomation>(),
        entry<chips::ChipController>(),
        entry<console::ConsoleController>(),
        entry<wheel::WheelController>(),
        entry<service::RealPlayerPromotionAgent>(),
        entry<console::TutorialDisplay>(),
        // clang-format on
    };
    return entries;
}

void ZeroWheelPublishers::registerAll() {
    auto& broker = framework::Broker::instance();
    for (const Entry& publisher : table()) {
        // Each publisher is made only after those before it are registered, so its constructor may
        // rely on them too.
        broker.registerPublisher(publisher.make());
    }
}

}  // namespace brx::corvid::games::roulette
