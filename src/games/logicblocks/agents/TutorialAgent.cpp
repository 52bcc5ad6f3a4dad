/*
 * Decides once, when the base class calls configure(), whether to show the overlay: a stored mark
 * or an empty section ends it there with nothing published. Otherwise the picture and button go
 * onto the layer and "SHOW" follows; a click on the button stores the mark, removes both and
 * publishes "HIDE".
 */
#include "games/logicblocks/agents/TutorialAgent.hpp"

#include "games/components/Assets.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/host/IStorage.hpp"

namespace brx::corvid::games::logicblocks::agents {

namespace {

std::string_view bucket() {
    return framework::ModuleReference::moduleInfo().type();
}

void detach(const std::shared_ptr<platform::display::DisplayObject>& node) {
    // A null node or one without a parent is skipped, so removal may run again after a close or
    // when nothing was ever shown.
    if (const auto parent = node ? node->parent() : nullptr) {
        parent->removeChild(node);
    }
}

}  // namespace

TutorialAgent::TutorialAgent() : OnceConfiguredAgent(PUBLISHER_NAME, ConfigAgentCore::SERVICE_TUTORIAL) {
    setClassDescription("brx.corvid.games.logicblocks.agents.TutorialAgent");
}

void TutorialAgent::defineServices() {
    registerService(SERVICE_SHOW);
    registerService(SERVICE_HIDE);
    subscribeReadiness();
}

void TutorialAgent::configure() {
    const auto stored =
        framework::CorvidReference::corvid().storage().loadData(bucket(), STORE_TUTORIAL_DISPLAYED);
    // Only emptiness is tested, so even a stored "false" would count as shown.
    if (!stored.empty()) {
        shownBefore_ = true;
        return;
    }
    // A configuration without a tutorial has nothing to show.
    if (section().empty()) {
        return;
    }
    overlay_ = components::Assets::getClip(section().attributeOr("asset", ""));
    placeOnCanvas(*overlay_, "x", "y");
    close_ = components::Assets::getClip(section().attributeOr("close", ""));
    placeOnCanvas(*close_, "closex", "closey");
    closeConnections_.add(
        close_->connect(platform::display::MouseEvent::CLICK, this, &TutorialAgent::onClose));
    const auto layer = sectionLayer();
    layer->addChild(overlay_);
    // Added after the picture so that the button lies above it and can be clicked.
    layer->addChild(close_);
    syndicate(*this, SERVICE_SHOW);
}

void TutorialAgent::onClose(platform::events::Event&) {
    // Disconnected first, so that another click cannot store and publish a second time.
    stopListeningToClose();
    framework::CorvidReference::corvid().storage().saveData(bucket(), STORE_TUTORIAL_DISPLAYED, STORED_VALUE);
    removeFromLayer();
    syndicate(*this, SERVICE_HIDE);
}

void TutorialAgent::dispose() {
    try {
        stopListeningToClose();
        removeFromLayer();
        OnceConfiguredAgent::dispose();
    } catch (...) {
        // Disposal never fails: what is already gone stays gone.
    }
    // Outside the try block, so both clips are released even when a step above throws.
    overlay_.reset();
    close_.reset();
}

void TutorialAgent::stopListeningToClose() noexcept {
    closeConnections_.clear();
}

void TutorialAgent::removeFromLayer() {
    detach(close_);
    detach(overlay_);
}

}  // namespace brx::corvid::games::logicblocks::agents
