/*
 * Waits for two messages that may arrive in either order, the section and the sign that the
 * table's components are ready, then lays a button made from a configured clip over the console's
 * balance field. Both handlers only record what came in and call trySetup(), which lets setup()
 * through a single time. The button is built first and the cycle is built on it, so the two are
 * released in the opposite order.
 */
#include "games/roulette/service/RealPlayerPromotionAgent.hpp"

#include <stdexcept>
#include <string>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/publishers/RealPlayerPromoAgent.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/host/IModuleInformation.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::roulette::service {

using components::ui::TransitionArtButton;
using framework::CorvidReference;
using framework::Diplomat;
using logicblocks::agents::ConfigAgentCore;
using logicblocks::publishers::RealPlayerPromoAgent;
using platform::display::DisplayObjectContainer;

RealPlayerPromotionAgent::RealPlayerPromotionAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.roulette.service.RealPlayerPromotionAgent");
}

// Members are destroyed in reverse order of declaration, so even without dispose() the cycle goes
// before the button it was given.
RealPlayerPromotionAgent::~RealPlayerPromotionAgent() = default;

void RealPlayerPromotionAgent::defineServices() {
    Diplomat::subscribe(this, &RealPlayerPromotionAgent::onSection, ConfigAgentCore::PUBLISHER_NAME,
                        ConfigAgentCore::SERVICE_PRACTICE, 0);
    Diplomat::subscribe(this, &RealPlayerPromotionAgent::onComponentsReady,
                        logic::RouletteLogic::PUBLISHER_NAME, logic::RouletteLogic::SERVICE_COMPONENTS_READY,
                        0);
}

void RealPlayerPromotionAgent::onSection(TransportLayer& record) {
    const auto& elements = record.dataAs<ConfigAgentCore::Section>();
    // An empty list still counts as an arrival: the section becomes a default node and the wait
    // for it ends.
    section_ = elements.empty() ? platform::xml::Node() : elements.front();
    sectionIn_ = true;
    trySetup();
}

void RealPlayerPromotionAgent::onComponentsReady(TransportLayer&) {
    componentsReady_ = true;
    trySetup();
}

void RealPlayerPromotionAgent::trySetup() {
    if (setupRun_ || !sectionIn_ || !componentsReady_) {
        return;
    }
    // Set before setup() runs, so a setup that throws or returns early is not tried again when
    // either message repeats.
    setupRun_ = true;
    setup();
}

namespace {

std::shared_ptr<DisplayObjectContainer> childContainer(const std::shared_ptr<DisplayObjectContainer>& parent,
                                                       std::string_view name, const std::string& who) {
    // A null parent, an absent child and a child that is no container all come out as null here,
    // so one check covers the three.
    auto child =
        parent ? std::dynamic_pointer_cast<DisplayObjectContainer>(parent->getChildByName(name)) : nullptr;
    if (!child) {
        throw std::runtime_error(who + ": the console has no [" + std::string(name) + "]");
    }
    return child;
}

}  // namespace

void RealPlayerPromotionAgent::setup() {
    if (!CorvidReference::corvid().moduleInformation().showPlayForReal()) {
        return;
    }
    const auto layer = framework::StageReference::getLevel(CONSOLE_LAYER);
    if (!layer) {
        throw std::runtime_error(toString() + ": the stage has no layer [" + std::string(CONSOLE_LAYER) +
                                 "]");
    }
    const auto console = childContainer(layer, CONSOLE, toString());
    const auto balance = console->getChildByName(BALANCE_FIELD);
    if (!balance) {
        throw std::runtime_error(toString() + ": the console has no [" + std::string(BALANCE_FIELD) + "]");
    }
    const std::string asset(section_.attributeOr("asset", ""));
    // An instance of any other type becomes null in the cast and is refused before the console is
    // changed.
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(
        CorvidReference::corvid().server().applicationDomain().createInstance(asset));
    if (!clip) {
        throw std::runtime_error(toString() + ": the class [" + asset + "] is not a clip");
    }
    // The field's position can be copied unchanged because the clip is later added to the same
    // container, so both use the same coordinates.
    clip->setHeight(balance->height());
    clip->setWidth(balance->width());
    clip->setX(balance->x());
    clip->setY(balance->y());
    const auto number = [&](std::string_view name) {
        return platform::lang::textToInt32(section_.attributeOr(name, ""));
    };
    std::string_view side = section_.attributeOr("transition", "");
    if (side.empty()) {
        side = TransitionArtButton::TRANSITION_BOTTOM;
    }
    button_ = std::make_unique<TransitionArtButton>(clip, side, number("transitionDurationMS"),
                                                    &RealPlayerPromoAgent::switchToRealPlay);
    RealPlayerPromoAgent::labelRealMoneyButton(*button_);
    // The clip joins the console only after every lookup has succeeded, so a failed one leaves the
    // console's children as they were.
    console->addChild(clip);
    cycle_ = std::make_unique<components::ui::PromotionCycle>(*button_, number("showDurationMS"),
                                                              number("pauseBetweenMS"));
    cycle_->start();
}

// The cycle was handed a reference to the button, so it must end while the button still exists.
// Both pointers are null when setup() never got that far, hence the test.
void RealPlayerPromotionAgent::dispose() {
    cycle_.reset();
    if (button_) {
        button_->dispose();
        button_.reset();
    }
    Publisher::dispose();
}

}  // namespace brx::corvid::games::roulette::service
