/*
 * Cycles a promotional button in and out of view with two timers that hand over to each other.
 * Once configure() has started the first one, each timer's handler resets its own timer, moves the
 * button and starts the other, so nothing else has to drive the cycle. When configure() returns
 * early, the button and both timers stay null.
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
    if (!CorvidReference::corvid().moduleInformation().showPlayForReal() || section().empty()) {
        return;
    }
    auto clip = components::Assets::getClip(section().attributeOr("asset", ""));
    placeOnCanvas(*clip, "x", "y");
    button_ =
        std::make_unique<TransitionArtButton>(clip, TransitionArtButton::TRANSITION_BOTTOM,
                                              intAttribute("transitionDurationMS"), [this] { onTap(); });
    button_->setTranslatedLabel(REAL_MONEY_BUTTON_TEXTFIELD,
                                components::ui::TranslationUtils::lookupTranslatedStringOrDefault(
                                    REAL_MONEY_BUTTON_STRING_ID, REAL_MONEY_BUTTON_LABEL_DEFAULT));
    sectionLayer()->addChild(clip);
    showTimer_ = std::make_unique<platform::time::Timer>(intAttribute("showDurationMS"));
    pauseTimer_ = std::make_unique<platform::time::Timer>(intAttribute("pauseBetweenMS"));
    showTimer_->onTimer([this] { onShowTimer(); });
    pauseTimer_->onTimer([this] { onPauseTimer(); });
    // The show time starts before the button opens, so the slide-in is part of it: with
    // showDurationMS 5000 and transitionDurationMS 500 the button rests in place for about 4500
    // ms.
    showTimer_->start();
    button_->open();
}

void RealPlayerPromoAgent::onShowTimer() {
    showTimer_->reset();
    button_->close();
    pauseTimer_->start();
}

void RealPlayerPromoAgent::onPauseTimer() {
    pauseTimer_->reset();
    button_->open();
    showTimer_->start();
}

// The cycle goes on after a tap, since neither the button nor the timers are touched here.
void RealPlayerPromoAgent::onTap() {
    platform::host::PlayerEvent event(platform::host::PlayerEvent::PRACTICE_TO_REAL);
    CorvidReference::corvid().session().dispatchEvent(event);
}

void RealPlayerPromoAgent::dispose() {
    // The timers go before the button because their handlers use button_ without a null check.
    showTimer_.reset();
    pauseTimer_.reset();
    if (button_) {
        button_->dispose();
        button_.reset();
    }
    OnceConfiguredAgent::dispose();
}

}  // namespace brx::corvid::games::logicblocks::publishers
