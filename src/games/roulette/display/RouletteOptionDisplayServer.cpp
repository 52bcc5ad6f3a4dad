/*
 * Adapts the framework's options page to this game. The file handler notes the string table and
 * asks for configuration again, since that may have been the last condition canConfig was waiting
 * for. Set-up then builds the page through the parent and fits it to the stage. Updates combine
 * this page's sound switches with two values from the options publisher, which is looked up on
 * demand.
 */
#include "games/roulette/display/RouletteOptionDisplayServer.hpp"

#include <memory>

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/dataTypes/TransOptionsData.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "platform/host/FileResponse.hpp"

namespace brx::corvid::games::roulette::display {

using framework::Diplomat;
using framework::StageReference;
using logic::RouletteLogic;

void RouletteOptionDisplayServer::defineSubscribers() {
    OptionDisplayServer::defineSubscribers();
    Diplomat::subscribe(this, &RouletteOptionDisplayServer::onFile, RouletteLogic::PUBLISHER_NAME,
                        RouletteLogic::SERVICE_FILE_RECIEVED, 0);
}

void RouletteOptionDisplayServer::onFile(TransportLayer& record) {
    const auto& response = record.dataAs<std::shared_ptr<const platform::host::FileResponse>>();
    if (response->request.id != FILE_STRINGS) {
        return;
    }
    stringsIn_ = true;
    tryConfigure();
}

void RouletteOptionDisplayServer::setup() {
    // The parent goes first, because fitPage dereferences the page without testing for null.
    OptionDisplayServer::setup();
    fitPage();
}

void RouletteOptionDisplayServer::fitPage() {
    auto& page = *this->page();
    const double height = StageReference::stageHeight();
    double scale = StageReference::stageWidth() / DESIGN_WIDTH;
    // The smaller ratio wins, so the whole design fits. A stage of 1200 by 600 gives 1.5 and 1.25,
    // and the page is scaled by 1.25.
    if (height / DESIGN_HEIGHT < scale) {
        scale = height / DESIGN_HEIGHT;
    }
    page.setScaleX(scale);
    page.setScaleY(scale);
    // Measured after the scaling and in the stage's coordinates, so the gaps above and below are
    // those of the page at its final size.
    const auto bounds = page.getBounds(&StageReference::stage());
    const double above = bounds.y;
    const double below = height - (bounds.y + bounds.height);
    page.setY(page.y() - (above - below) / scale / 2);
}

// The event is not read, so a call without one publishes the current state just the same.
void RouletteOptionDisplayServer::onUpdate(platform::events::Event*) {
    auto& held = options();
    publish(SERVICE_OPTIONS_UPDATE,
            dataTypes::TransOptionsData(switchOffAllGameSounds(), switchOffAllSounds(), switchOffBgSounds(),
                                        switchOffWinSounds(), held.displayAsCoins(), held.enableGestures()));
}

logicblocks::data::OptionsData& RouletteOptionDisplayServer::options() {
    if (!options_) {
        const auto publisher = Diplomat::publisherByName(logicblocks::data::OptionsData::PUBLISHER_NAME);
        // A publisher that is absent and one of another type both give null here and end in the
        // same error. The pointer held is not an owner, so the publisher has to outlive its use;
        // disposal clears it.
        options_ = dynamic_cast<logicblocks::data::OptionsData*>(publisher.get());
        if (!options_) {
            throw std::runtime_error(toString() + ": [" +
                                     std::string(logicblocks::data::OptionsData::PUBLISHER_NAME) +
                                     "] is not an options publisher");
        }
    }
    return *options_;
}

void RouletteOptionDisplayServer::dispose() {
    OptionDisplayServer::dispose();
    options_ = nullptr;
    // The loader is asked for only if it already exists, so disposal does not call for an instance
    // otherwise.
    if (components::loader::TheMostIntelligentLoader::exists()) {
        components::loader::TheMostIntelligentLoader::instance().dispose();
    }
}

}  // namespace brx::corvid::games::roulette::display
