/*
 * Shows a picture with a close button on a configured stage layer until the player dismisses it.
 * Two handlers each note one arrival, the configuration section or the package, and both end in
 * trySetup, which lets the set-up run at most once. The set-up leaves early when storage holds the
 * flag; otherwise it builds both nodes, places them and publishes "SHOW". A click on the button
 * stores the flag, takes the nodes off and publishes "HIDE".
 */
#include "games/roulette/console/TutorialDisplay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::roulette::console {

using framework::CorvidReference;
using framework::Diplomat;
using framework::StageReference;
using logicblocks::agents::ConfigAgentCore;
using logicblocks::agents::TutorialAgent;

namespace {

std::string_view typeBucket() {
    return framework::ModuleReference::moduleInfo().type();
}

// The class name doubles as the node's name, so both nodes can be told apart in the display list
// by the configured class.
std::shared_ptr<platform::display::DisplayObject> made(std::string_view className) {
    auto node = CorvidReference::corvid().server().applicationDomain().createInstance(className);
    node->setName(std::string(className));
    return node;
}

}  // namespace

TutorialDisplay::TutorialDisplay() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.roulette.console.TutorialDisplay");
}

bool TutorialDisplay::hasStoredData(std::string_view key) {
    return !CorvidReference::corvid().storage().loadData(typeBucket(), key).empty();
}

void TutorialDisplay::defineServices() {
    registerService(SERVICE_SHOW);
    registerService(SERVICE_HIDE);
    Diplomat::subscribe(this, &TutorialDisplay::onSection, ConfigAgentCore::PUBLISHER_NAME,
                        ConfigAgentCore::SERVICE_TUTORIAL, 0);
    Diplomat::subscribe(this, &TutorialDisplay::onFile, logic::RouletteLogic::PUBLISHER_NAME,
                        logic::RouletteLogic::SERVICE_FILE_RECIEVED, 0);
}

void TutorialDisplay::onSection(TransportLayer& record) {
    const auto& elements = record.dataAs<ConfigAgentCore::Section>();
    // An empty section becomes a default node, so the set-up still runs and reads its attributes
    // from that. If several sections arrive before the package, the last one counts.
    section_ = elements.empty() ? platform::xml::Node() : elements.front();
    sectionIn_ = true;
    trySetup();
}

void TutorialDisplay::onFile(TransportLayer& record) {
    const auto& response = record.dataAs<std::shared_ptr<const platform::host::FileResponse>>();
    // The service announces other files as well, so the request id picks out the one that matters.
    if (response->request.id != FILE_NAME) {
        return;
    }
    packageIn_ = true;
    trySetup();
}

void TutorialDisplay::trySetup() {
    if (setupRun_ || !sectionIn_ || !packageIn_) {
        return;
    }
    // Marked before the set-up runs, so neither a record that arrives while it publishes nor one
    // after a failed set-up starts it again.
    setupRun_ = true;
    setup();
}

void TutorialDisplay::setup() {
    // Once the flag is stored, nothing is built and "SHOW" is not published.
    if (hasStoredData(STORE_TUTORIAL_DISPLAYED)) {
        return;
    }
    const auto attribute = [&](std::string_view name) { return section_.attributeOr(name, ""); };
    const auto number = [&](std::string_view name) { return platform::lang::textToInt32(attribute(name)); };
    const auto layer = StageReference::getLevel(attribute("layer"));
    if (!layer) {
        throw std::runtime_error(toString() + ": the stage has no layer [" + std::string(attribute("layer")) +
                                 "]");
    }
    auto picture = made(attribute("asset"));
    auto close = made(attribute("close"));
    const double width = StageReference::stageWidth();
    const double height = StageReference::stageHeight();
    // The maximum is at least the stage size, so the shift below is zero or negative. With a stage
    // 800 wide and a maximum of 1000, a configured x of 50 becomes 50 + (800 - 1000) / 2 = -50.
    const double maxWidth = std::max<double>(width, StageReference::maxWidth());
    const double maxHeight = std::max<double>(height, StageReference::maxHeight());
    const double pictureWidth = std::trunc(picture->width());
    const double pictureHeight = std::trunc(picture->height());
    // A picture without size gives an infinite or NaN quotient; neither scales the layer.
    const double scale = std::max(width / pictureWidth, height / pictureHeight);
    picture->setX(number("x") + (width - maxWidth) / 2);
    picture->setY(number("y") + (height - maxHeight) / 2);
    close->setX(number("closex") + (width - maxWidth) / 2);
    close->setY(number("closey") + (height - maxHeight) / 2);
    // The layer only ever grows. A stage of 1200 by 600 and a picture of 800 by 480 give 1.5 and
    // 1.25; the larger wins, so the scaled picture is at least as large as the stage both ways.
    // Scaling the layer rather than the picture keeps the button in proportion.
    if (scale > 1 && std::isfinite(scale)) {
        layer->setScaleX(scale);
        layer->setScaleY(scale);
    }
    // The members are filled only after the layer and both nodes were found, so an error before
    // this leaves them null.
    picture_ = std::move(picture);
    close_ = std::move(close);
    clicks_.add(close_->connect(platform::display::MouseEvent::CLICK, this, &TutorialDisplay::onClose));
    // The picture goes in first, so that the button lies above it.
    layer->addChild(picture_);
    layer->addChild(close_);
    publish(SERVICE_SHOW);
}

void TutorialDisplay::onClose(platform::events::Event&) {
    // Clicks are dropped first, so one closing stores the flag and publishes "HIDE" once.
    clicks_.clear();
    CorvidReference::corvid().storage().saveData(typeBucket(), STORE_TUTORIAL_DISPLAYED,
                                                 TutorialAgent::STORED_VALUE);
    takeOff();
    publish(SERVICE_HIDE);
}

void TutorialDisplay::takeOff() {
    // The loop runs over the members' addresses, so the reset empties the members themselves. Null
    // ones are skipped, which lets disposal follow a close.
    for (auto* node : {&picture_, &close_}) {
        if (*node) {
            if (const auto parent = (*node)->parent()) {
                parent->removeChild(*node);
            }
            node->reset();
        }
    }
}

// Unlike a close, this stores no flag and publishes nothing, so a tutorial disposed while open
// does not count as closed.
void TutorialDisplay::dispose() {
    clicks_.clear();
    takeOff();
    Publisher::dispose();
}

}  // namespace brx::corvid::games::roulette::console
