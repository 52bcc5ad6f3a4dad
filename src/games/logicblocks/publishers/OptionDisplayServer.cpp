/*
 * Builds a page of options from a configuration section and keeps its controls in step with the
 * player's touches. Once the pages are loaded and the base class runs setup, the page is looked up
 * on the "Pages" layer and filled with art, check boxes and buttons. Each change of a check box
 * then publishes the whole options state anew. While a touch moves, the controls and the
 * responsible-gaming link are dead; they return one clock turn after the touch ends, the check
 * boxes only if canDo allows play. Disposal first cuts the pending callback and the event
 * connections, then takes the controls apart.
 */
#include "games/logicblocks/publishers/OptionDisplayServer.hpp"

#include <cmath>
#include <stdexcept>

#include "games/components/Assets.hpp"
#include "games/components/ui/TranslatedLabelContainer.hpp"
#include "games/dataTypes/TransOptionsData.hpp"
#include "games/events/OptionUpdateEvent.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/data/OptionsData.hpp"
#include "games/logicblocks/data/ResponseDataCore.hpp"
#include "games/logicblocks/publishers/PageServerCore.hpp"
#include "games/utils/WebAddress.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/TextField.hpp"
#include "platform/host/PlayerEvent.hpp"
#include "platform/host/UserType.hpp"
#include "platform/lang/Conversions.hpp"
#include "platform/log/Logger.hpp"
#include "platform/time/Clock.hpp"

namespace brx::corvid::games::logicblocks::publishers {

using components::ui::ArtButton;
using components::ui::CheckOption;
using components::ui::TranslatedLabelContainer;
using framework::CorvidReference;
using framework::Diplomat;
using platform::display::DisplayObjectContainer;

namespace {

// An attribute that is missing, not a number or infinite counts as 0, so no NaN reaches a
// position.
double real(const platform::xml::Node& element, std::string_view name) {
    const double value = platform::lang::toNumber(element.attributeOr(name, ""));
    return std::isfinite(value) ? value : 0;
}

// Shifts the configured position by the canvas centre: an x equal to CANVAS_CENTRE_X lands at 0,
// and a missing x at -CANVAS_CENTRE_X.
void placeOnPage(platform::display::DisplayObject& node, const platform::xml::Node& element) {
    node.setX(real(element, "x") - CheckOption::CANVAS_CENTRE_X);
    node.setY(real(element, "y") - CheckOption::CANVAS_CENTRE_Y);
}

// Null both when no child has the name and when the child is something other than a text field.
std::shared_ptr<platform::display::TextField> textChild(const DisplayObjectContainer& parent,
                                                        std::string_view name) {
    return std::dynamic_pointer_cast<platform::display::TextField>(parent.getChildByName(name));
}

// Underlines the art's own "label" or, without one, the "label" of its child "txt_ResponsibleGaming".
void underline(const DisplayObjectContainer& art) {
    auto field = textChild(art, "label");
    if (!field) {
        if (const auto text = std::dynamic_pointer_cast<DisplayObjectContainer>(
                art.getChildByName("txt_ResponsibleGaming"))) {
            field = textChild(*text, "label");
        }
    }
    if (field) {
        platform::display::TextFormat format;
        format.underline = true;
        // The format goes on the text already in the field and on the default, which text set
        // later takes.
        field->setTextFormat(format);
        field->setDefaultTextFormat(format);
    }
}

const platform::log::Logger& log() {
    static const platform::log::Logger logger("OptionDisplayServer");
    return logger;
}

}  // namespace

OptionDisplayServer::OptionDisplayServer()
    : OnceConfiguredAgent(PUBLISHER_NAME, agents::ConfigAgentCore::SERVICE_OPTIONS) {
    setClassDescription("brx.corvid.games.logicblocks.publishers.OptionDisplayServer");
}

void OptionDisplayServer::defineServices() {
    registerService(SERVICE_OPTIONS_OPEN);
    registerService<dataTypes::TransOptionsData>(SERVICE_OPTIONS_UPDATE);
    defineSubscribers();
}

void OptionDisplayServer::defineSubscribers() {
    subscribeReadiness();
    Diplomat::subscribe(this, &OptionDisplayServer::onPagesLoaded, PageServerCore::PUBLISHER_NAME,
                        PageServerCore::SERVICE_LOADED, 0);
    Diplomat::subscribe(this, &OptionDisplayServer::onTouchUpdate, PageServerCore::PUBLISHER_NAME,
                        PageServerCore::SERVICE_TOUCH_UPDATE, 0);
    Diplomat::subscribe(this, &OptionDisplayServer::onTouchEnd, PageServerCore::PUBLISHER_NAME,
                        PageServerCore::SERVICE_TOUCH_END, 0);
}

// The flag is set before the attempt, so whatever the attempt consults already sees the pages as
// loaded.
void OptionDisplayServer::onPagesLoaded(TransportLayer&) {
    pagesLoaded_ = true;
    tryConfigure();
}

// The page must be found first, since the three configure steps put their parts on it. Art is
// added before the buttons, so a button lies above art it overlaps. The closing onUpdate publishes
// the starting state once the check boxes exist.
void OptionDisplayServer::setup() {
    findPage();
    configureAssets();
    configureCheckBoxes();
    configureButtons();
    onUpdate();
}

void OptionDisplayServer::findPage() {
    const std::string_view name = section().attributeOr("page", "");
    const auto pages = framework::StageReference::getLevel("Pages");
    // A missing layer, a missing child and a child that is no container all give null and end in
    // the same exception.
    page_ = pages ? std::dynamic_pointer_cast<DisplayObjectContainer>(pages->getChildByName(name)) : nullptr;
    if (!page_) {
        // With more than two swipe pages only those beside the game are on the layer at set-up.
        throw std::runtime_error(toString() + ": the options page [" + std::string(name) +
                                 "] is not on the layer [Pages]; it must be a page beside the game.");
    }
}

// Treats an empty attribute like a missing one. For a button named "info" without an asset the
// error reads "the button [info] names no asset."
std::string OptionDisplayServer::assetOf(const platform::xml::Node& element,
                                         std::string_view attribute) const {
    std::string asset(element.attributeOr(attribute, ""));
    if (asset.empty()) {
        throw std::runtime_error(toString() + ": the " + std::string(element.name()) + " [" +
                                 std::string(element.attributeOr("name", "")) + "] names no asset.");
    }
    return asset;
}

void OptionDisplayServer::configureAssets() {
    for (const auto& element : section().children("asset")) {
        const std::string name = assetOf(element, "name");
        auto art = components::Assets::getContainer(name);
        placeOnPage(*art, element);
        TranslatedLabelContainer labels(name);
        TranslatedLabelContainer::setTranslatedLabels(labels, element);
        labels.applyLabels(*art);
        // The presence of the attribute decides, not its value: underline="false" underlines too.
        if (element.attribute("underline")) {
            underline(*art);
        }
        page_->addChild(art);
        if (name == RESPONSIBLE_GAMING) {
            linkResponsibleGaming(art);
        }
        // The pointer is moved away here, so this has to stay the last use of art in the loop.
        art_.push_back(std::move(art));
    }
}

// Has three outcomes: without an address the art is hidden, with an unacceptable one it stays
// visible but does nothing, and with a web address a tap opens it.
void OptionDisplayServer::linkResponsibleGaming(const std::shared_ptr<DisplayObjectContainer>& art) {
    std::string address;
    if (const auto* settings = CorvidReference::corvid().casinoSettings().information()) {
        if (const auto found = settings->find(RESPONSIBLE_GAMING); found != settings->end()) {
            address = found->second;
        }
    }
    if (address.empty()) {
        art->setVisible(false);
        return;
    }
    // The address comes from outside: only a web page is opened, and the refusal keeps it out of the log.
    if (!utils::WebAddress::isAbsoluteHttp(address)) {
        log().warn(
            "The responsible-gaming address is no absolute http or https address; its art has no link.");
        return;
    }
    responsibleGamingAddress_ = std::move(address);
    // The connection is kept in parts_, so that disposeParts can end it.
    parts_.add(art->connect(platform::display::MouseEvent::CLICK, this,
                            &OptionDisplayServer::onResponsibleGamingTap));
}

// A tap that comes while the link is dead is dropped, not kept for later.
void OptionDisplayServer::onResponsibleGamingTap(platform::events::Event&) {
    if (!linkLive_) {
        return;
    }
    CorvidReference::corvid().openInBrowser(responsibleGamingAddress_);
}

void OptionDisplayServer::configureCheckBoxes() {
    for (const auto& element : section().children("option")) {
        auto box = std::make_shared<CheckOption>(page_);
        // The check box gets its coordinates as configured, without the shift that placeOnPage
        // makes for art and buttons.
        box->setup(std::string(element.attributeOr("name", "")), assetOf(element, "asset"),
                   real(element, "x"), real(element, "y"), std::string(element.attributeOr("default", "")),
                   std::string(element.attributeOr("cache", "")),
                   platform::lang::isExactlyTrue(element.attributeOr("cacheInvert", "")));
        TranslatedLabelContainer::setTranslatedLabels(*box, element);
        box->show();
        box->applyTranslatedLabels();
        // Connected only after the box is set up and shown, so an event raised during those steps
        // publishes nothing; the final onUpdate of setup covers all boxes at once.
        parts_.add(box->connect(events::OptionUpdateEvent::UPDATED,
                                [this](platform::events::Event& event) { onUpdate(&event); }));
        checkBoxes_.push_back(std::move(box));
    }
}

void OptionDisplayServer::configureButtons() {
    auto& host = CorvidReference::corvid();
    const bool realPlayer = host.session().userType() == platform::host::UserType::REAL;
    for (const auto& element : section().children("button")) {
        const std::string name(element.attributeOr("name", ""));
        // Both tests come before the asset is looked up, so a button left out here may lack one
        // without an error. It never enters buttons_, and button() returns null for its name.
        if (realPlayer && element.attributeOr("realMode", "") == "hide") {
            continue;
        }
        if (name == REAL_PLAY && !host.moduleInformation().showPlayForReal()) {
            continue;
        }
        auto button = std::make_shared<ArtButton>(components::Assets::getClip(assetOf(element, "asset")),
                                                  buttonAction(name));
        placeOnPage(*button->target(), element);
        TranslatedLabelContainer::setTranslatedLabels(*button, element);
        button->applyTranslatedLabels();
        page_->addChild(button->target());
        buttons_.emplace_back(name, std::move(button));
    }
}

// The actions capture nothing and fetch the host's services only when they run, so they don't
// depend on this object's lifetime.
std::function<void()> OptionDisplayServer::buttonAction(std::string_view name) const {
    if (name == REAL_PLAY) {
        return [] {
            platform::host::PlayerEvent event(platform::host::PlayerEvent::PRACTICE_TO_REAL);
            CorvidReference::corvid().session().dispatchEvent(event);
        };
    }
    if (name == BANK) {
        return [] { CorvidReference::corvid().banking().launch(); };
    }
    if (name == EXIT) {
        return [] { CorvidReference::corvid().status().exit(); };
    }
    // A button with any other name is still built and shown, but with an empty action.
    return {};
}

// The event is ignored, and setup passes none: the full state is published each time, not the
// single change. Without a conductor, or with options of another type, the coin display and
// gesture flags go out as false.
void OptionDisplayServer::onUpdate(platform::events::Event*) {
    const auto* conductor = this->conductor();
    const auto options =
        conductor ? std::dynamic_pointer_cast<data::OptionsData>(conductor->options()) : nullptr;
    publish(SERVICE_OPTIONS_UPDATE,
            dataTypes::TransOptionsData(switchOffAllGameSounds(), switchOffAllSounds(), switchOffBgSounds(),
                                        switchOffWinSounds(), options && options->displayAsCoins(),
                                        options && options->enableGestures()));
}

// False for an unknown name as well, so a caller can't tell a missing box from one that is off.
bool OptionDisplayServer::getCheckBoxValue(std::string_view name) const {
    const auto box = checkBox(name);
    return box && box->enabled();
}

// With duplicate names the first box in configuration order wins.
std::shared_ptr<CheckOption> OptionDisplayServer::checkBox(std::string_view name) const {
    for (const auto& box : checkBoxes_) {
        if (box->name() == name) {
            return box;
        }
    }
    return nullptr;
}

std::shared_ptr<ArtButton> OptionDisplayServer::button(std::string_view name) const {
    for (const auto& [buttonName, button] : buttons_) {
        if (buttonName == name) {
            return button;
        }
    }
    return nullptr;
}

// The pending enabling is cancelled first. Otherwise a touch that ends and moves again before the
// clock's next turn would get its controls back in the middle of the drag.
void OptionDisplayServer::onTouchUpdate(TransportLayer&) {
    cancelEnabling();
    disableButtons();
    disableCheckboxes();
    linkLive_ = false;
}

void OptionDisplayServer::onTouchEnd(TransportLayer&) {
    // The touch that ends the drag goes on to release and click whatever lies under it: the controls
    // come back once it has been handled, on the clock's next turn.
    cancelEnabling();
    // Held in enabling_ so that a new touch or the disposal can cancel it; the clearing just
    // before keeps at most one pending.
    enabling_.add(platform::time::Clock::instance().connectLater(0, [this] { enableControls(); }));
}

// Buttons and the link come back in every case, but check boxes stay disabled while canDo is
// false.
void OptionDisplayServer::enableControls() {
    for (const auto& [name, button] : buttons_) {
        button->enable();
    }
    linkLive_ = true;
    if (canDo()) {
        for (const auto& box : checkBoxes_) {
            box->enable();
        }
    }
}

void OptionDisplayServer::cancelEnabling() noexcept {
    enabling_.clear();
}

void OptionDisplayServer::disableButtons() {
    // Every button, not only the bank and the exit: a swipe must not fire "realplay" either.
    for (const auto& [name, button] : buttons_) {
        button->disable();
        // The clip is put on the active frame after disabling, so the buttons don't change their
        // look during a swipe. The labels follow the jump, so that they are applied to the frame
        // now showing.
        button->target()->gotoAndStop(ArtButton::BUTTON_ACTIVE_FRAME);
        button->applyTranslatedLabels();
    }
}

// Does nothing for an unknown name. Unlike disableButtons, it leaves the frame and the labels as
// disable() left them.
void OptionDisplayServer::disableButton(std::string_view name) {
    if (const auto found = button(name)) {
        found->disable();
    }
}

void OptionDisplayServer::disableCheckboxes() {
    for (const auto& box : checkBoxes_) {
        box->disable();
    }
}

bool OptionDisplayServer::canDo() const {
    if (!isReady()) {
        return false;
    }
    const auto* conductor = this->conductor();
    const auto responses =
        conductor ? std::dynamic_pointer_cast<data::ResponseDataCore>(conductor->response()) : nullptr;
    const auto& progressive = responses ? responses->progressive() : nullptr;
    // Without jackpot data there is nothing to forbid play, so the answer is true. The test of the
    // first entry also guards jackpot(0) below, for which an unfilled entry is an error.
    if (!progressive || progressive->jackpots().jackpots().empty() ||
        !progressive->jackpots().jackpots().front()) {
        return true;
    }
    // Only the first jackpot counts, and only the exact value 1 allows play: 0 and 2 both give
    // false.
    return progressive->jackpots().jackpot(0).userCanPlay() == 1;
}

void OptionDisplayServer::dispose() {
    try {
        // Runs while page_ is still set, because it compares each button's parent with the page.
        disposeParts();
        OnceConfiguredAgent::dispose();
        page_.reset();
    } catch (...) {
        // Leaving stops at the first failure, as every disposal of the module's exit does.
    }
}

// The callback and connections go first, so none can reach a control that is already disposed. The
// lists end up empty, so a second call finds no controls to dispose.
void OptionDisplayServer::disposeParts() {
    cancelEnabling();
    parts_.clear();
    for (const auto& box : checkBoxes_) {
        box->dispose();
    }
    checkBoxes_.clear();
    for (const auto& [name, button] : buttons_) {
        // The clip is removed only if it still sits on this page, and before the button is
        // disposed, while its target can still be read.
        if (page_ && button->target() && button->target()->parent() == page_) {
            page_->removeChild(button->target());
        }
        button->dispose();
    }
    buttons_.clear();
}

}  // namespace brx::corvid::games::logicblocks::publishers
