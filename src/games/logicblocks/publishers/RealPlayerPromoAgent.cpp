/*
 * Puts a promotion button on screen, but only when the host offers play for real and the agent has
 * a configuration section. The configure step builds the button around a clip, labels it, and
 * hands it to a cycle that takes over showing and hiding it. A tap leaves through a static handler
 * to the host's session, so it touches no state of the agent.
 */
#include "games/logicblocks/publishers/RealPlayerPromoAgent.hpp"

#include "games/components/Assets.hpp"
#include "games/components/ui/TranslationUtils.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "platform/host/IModuleInformation.hpp"
#include "platform/host/ISession.hpp"
#include "platform/host/PlayerEvent.hpp"

namespace brx::corvid::games::logicblocks::publishers {

using components::ui::TransitionArtButton;
using framework::CorvidReference;

RealPlayerPromoAgent::RealPlayerPromoAgent()
    : OnceConfiguredAgent(PUBLISHER_NAME, agents::ConfigAgentCore::SERVICE_PRACTICE) {
    setClassDescription("brx.corvid.games.logicblocks.publishers.RealPlayerPromoAgent");
}

RealPlayerPromoAgent::~RealPlayerPromoAgent() = default;

void RealPlayerPromoAgent::defineServices() {
    subscribeReadiness();
}

void RealPlayerPromoAgent::configure() {
    // On this early return both pointers stay null, a state that dispose has to cope with as well.
    if (!CorvidReference::corvid().moduleInformation().showPlayForReal() || section().empty()) {
        return;
    }
    auto clip = components::Assets::getClip(section().attributeOr("asset", ""));
    placeOnCanvas(*clip, "x", "y");
    // The button is made before the clip joins the layer and before the cycle, because the cycle
    // is constructed from the button itself.
    button_ = std::make_unique<TransitionArtButton>(clip, TransitionArtButton::TRANSITION_BOTTOM,
                                                    intAttribute("transitionDurationMS"), &switchToRealPlay);
    labelRealMoneyButton(*button_);
    sectionLayer()->addChild(clip);
    cycle_ = std::make_unique<components::ui::PromotionCycle>(*button_, intAttribute("showDurationMS"),
                                                              intAttribute("pauseBetweenMS"));
    cycle_->start();
}

void RealPlayerPromoAgent::switchToRealPlay() {
    platform::host::PlayerEvent event(platform::host::PlayerEvent::PRACTICE_TO_REAL);
    CorvidReference::corvid().session().dispatchEvent(event);
}

void RealPlayerPromoAgent::labelRealMoneyButton(components::ui::ArtButton& button) {
    button.setTranslatedLabel(REAL_MONEY_BUTTON_TEXTFIELD,
                              components::ui::TranslationUtils::lookupTranslatedStringOrDefault(
                                  REAL_MONEY_BUTTON_STRING_ID, REAL_MONEY_BUTTON_LABEL_DEFAULT));
}

void RealPlayerPromoAgent::dispose() {
    // The cycle works on the button, so it goes first; the other way round it could still drive a
    // disposed button. Resetting a null cycle does nothing.
    cycle_.reset();
    if (button_) {
        button_->dispose();
        button_.reset();
    }
    OnceConfiguredAgent::dispose();
}

}  // namespace brx::corvid::games::logicblocks::publishers
