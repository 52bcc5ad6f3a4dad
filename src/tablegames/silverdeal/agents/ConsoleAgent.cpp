/*
 * Builds the blackjack console on the felt from the configuration the director sends, and turns
 * clicks into services for the director. The buttons live in buttons_ by id, and showing, hiding
 * and querying go through that map; the paytable clip and the balance area are kept apart from it.
 * A round alternates between the two sides: an enabling shows what the hand allows and clears the
 * busy status, and a click on a playing button hides everything and sets it again. The create
 * notice has to come first, since until then there are no buttons or balance field to act on.
 */
#include "tablegames/silverdeal/agents/ConsoleAgent.hpp"

#include <array>
#include <utility>

#include "games/components/Assets.hpp"
#include "games/components/ui/DisplayObjectHelper.hpp"
#include "games/components/ui/TranslatedLabelContainer.hpp"
#include "games/components/ui/TranslationUtils.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/publishers/PageServerCore.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/lang/Conversions.hpp"
#include "tablegames/silverdeal/gfx/Felt.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"
#include "tablegames/silverdeal/table/buttons/BlackjackButton.hpp"
#include "tablegames/silverdeal/utility/ArtConstants.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/DirectorServices.hpp"
#include "tablegames/silverdeal/utility/DisposeUtility.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

using games::components::Assets;
using games::framework::CorvidReference;
using games::framework::Diplomat;
using platform::display::DisplayObjectContainer;
using table::buttons::BlackjackButton;
using utility::ArtConstants;

namespace {

constexpr std::string_view BUTTON_SOUND = "SND_Button";
constexpr std::string_view LABEL = "label";

// Pairs a button id with the service its click publishes. The same table drives registration in
// defineServices and the lookup in serviceOf, so a new row is covered by both.
struct ClickService {
    std::string_view id;
    std::string_view service;
};

// Every click's service for the director. Seven of them hide the console until the next enabling;
// clear and rebet only swap the deal, clear and rebet buttons (onButtonClicked).
constexpr std::array<ClickService, 9> CLICK_SERVICES{{
    {ArtConstants::BTN_DEAL, ConsoleAgent::SERVICE_ON_DEAL_CLICKED},
    {ArtConstants::BTN_HIT, ConsoleAgent::SERVICE_ON_HIT_CLICKED},
    {ArtConstants::BTN_STAND, ConsoleAgent::SERVICE_ON_STAND_CLICKED},
    {ArtConstants::BTN_DOUBLE, ConsoleAgent::SERVICE_ON_DOUBLE_CLICKED},
    {ArtConstants::BTN_SPLIT, ConsoleAgent::SERVICE_ON_SPLIT_CLICKED},
    {ArtConstants::BTN_INSURANCE, ConsoleAgent::SERVICE_ON_INSURANCE_CLICKED},
    {ArtConstants::BTN_INSURANCE_NO, ConsoleAgent::SERVICE_ON_INSURANCE_NO_CLICKED},
    {ArtConstants::BTN_CLEAR, ConsoleAgent::SERVICE_ON_CLEAR_CLICKED},
    {ArtConstants::BTN_REBET, ConsoleAgent::SERVICE_ON_REBET_CLICKED},
}};

// An empty view means that the id has no row; the caller checks for it before publishing.
std::string_view serviceOf(std::string_view id) {
    for (const auto& entry : CLICK_SERVICES) {
        if (entry.id == id) {
            return entry.service;
        }
    }
    return {};
}

void place(platform::display::DisplayObject& node, const platform::xml::Node& element) {
    node.setX(element.attributeNumber("x"));
    node.setY(element.attributeNumber("y"));
}

}  // namespace

ConsoleAgent::ConsoleAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.tablegames.silverdeal.agents.ConsoleAgent");
}

ConsoleAgent::~ConsoleAgent() = default;

void ConsoleAgent::defineServices() {
    // Each service is registered with the record type later given to publish: clicks carry the
    // button id, the chips service a chips record and the sound service a plain string.
    for (const auto& entry : CLICK_SERVICES) {
        registerService<ClickRecord>(entry.service);
    }
    registerService<utility::DirectorServices::ChipsRecord>(SERVICE_SHOW_CHIPS);
    registerService<std::string>(SERVICE_SOUND_PLAY);

    const auto director = utility::DirectorServices::PUBLISHER_NAME;
    Diplomat::subscribe(this, &ConsoleAgent::onCreateConsole, director,
                        utility::DirectorServices::SERVICE_CREATE_CONSOLE);
    Diplomat::subscribe(this, &ConsoleAgent::onEnableConsole, director,
                        utility::DirectorServices::SERVICE_ENABLE_CONSOLE);
    Diplomat::subscribe(this, &ConsoleAgent::onDisableConsole, director,
                        utility::DirectorServices::SERVICE_DISABLE_CONSOLE);
    Diplomat::subscribe(this, &ConsoleAgent::onEnableButton, director,
                        utility::DirectorServices::SERVICE_ENABLE_BUTTON);
    Diplomat::subscribe(this, &ConsoleAgent::onDisableButton, director,
                        utility::DirectorServices::SERVICE_DISABLE_BUTTON);
    Diplomat::subscribe(this, &ConsoleAgent::onBalanceUpdate, director,
                        utility::DirectorServices::SERVICE_BALANCE_UPDATE);
}

void ConsoleAgent::onCreateConsole(TransportLayer& record) {
    // The node is kept as a member, so the section outlives the notice that brought it.
    section_ = record.dataAs<platform::xml::Node>();
    buttons_.clear();
    // The felt has to exist by the time this notice arrives, as every part of the console is added
    // to it.
    const auto onFelt = gfx::Felt::find();
    for (const auto& element : section_.child("ButtonPositions").children("Button")) {
        // The paytable clip gets its own mouse handler and stays out of buttons_, so hideAll and
        // the director's enable and disable notices don't reach it.
        if (element.attributeOr("id", "") == BTN_PAYTABLE) {
            buildPaytable(element, *onFelt);
        } else {
            buildButton(element, *onFelt);
        }
    }
    buildBalance(section_, *onFelt);
}

void ConsoleAgent::buildButton(const platform::xml::Node& element, DisplayObjectContainer& onFelt) {
    const std::string id(element.attributeOr("id", ""));
    auto clip = Assets::getClip(id);
    onFelt.addChild(clip);
    // The click callback captures this agent, so the button must not report clicks after the agent
    // is gone; dispose takes care of the buttons first.
    auto button = std::make_shared<BlackjackButton>(
        id, clip, std::string(element.child("label").attributeOr("name", "")),
        [this](const std::string& clicked) { onButtonClicked(clicked); });
    // Keyed by id: if the configuration names a button twice, the later one takes the entry.
    buttons_[id] = button;
    clip->setName(id);
    place(*clip, element);
    // The labels are read from the element first and then applied, as applying works on what was
    // set.
    games::components::ui::TranslatedLabelContainer::setTranslatedLabels(*button, element);
    button->applyTranslatedLabels();
    // Every button starts hidden and waits for the director's first enabling.
    button->hide(true);
}

void ConsoleAgent::buildPaytable(const platform::xml::Node& element, DisplayObjectContainer& onFelt) {
    paytable_ = Assets::getClip(BTN_PAYTABLE);
    onFelt.addChild(paytable_);
    paytable_->setName(std::string(BTN_PAYTABLE));
    place(*paytable_, element);
    // The connection is stored so that dispose can drop it before the clip is cleaned up.
    connections_.add(
        paytable_->connect(platform::display::MouseEvent::MOUSE_UP, this, &ConsoleAgent::onPaytableClicked));
}

void ConsoleAgent::buildBalance(const platform::xml::Node& section, DisplayObjectContainer& onFelt) {
    balanceArea_ = Assets::getClip(BALANCE_AREA);
    place(*balanceArea_, section.child("BalanceArea"));
    // The caption is a container with the text field inside it. If either is absent or of another
    // type the cast gives null, and the art keeps its own text.
    const auto caption = std::dynamic_pointer_cast<DisplayObjectContainer>(
        balanceArea_->getChildByName(ArtConstants::TXT_BALANCE));
    if (const auto field = std::dynamic_pointer_cast<platform::display::TextField>(
            caption ? caption->getChildByName(LABEL) : nullptr)) {
        field->setText(games::components::ui::TranslationUtils::lookupTranslatedString(
            ArtConstants::TXT_BALANCE_TRANSLATE_ID));
        games::components::ui::DisplayObjectHelper::resizeLabel(*field);
    }
    const platform::xml::Node settings = section.child("BalanceText");
    platform::display::TextFormat format;
    // Font, size, colour and position are each optional; an attribute left out leaves that
    // property at its default. The alignment is always right.
    if (const auto font = settings.attribute("font")) {
        format.font = std::string(*font);
    }
    if (settings.attribute("size")) {
        format.size = settings.attributeNumber("size");
    }
    if (settings.attribute("color")) {
        format.color = platform::lang::toUint32(settings.attributeNumber("color"));
    }
    format.align = platform::display::TextAlign::right;
    balanceText_ = std::make_shared<platform::display::TextField>();
    // Set both as the default format and on the field itself before the placeholder goes in.
    balanceText_->setDefaultTextFormat(format);
    balanceText_->setTextFormat(format);
    if (settings.attribute("x")) {
        balanceText_->setX(settings.attributeNumber("x"));
    }
    if (settings.attribute("y")) {
        balanceText_->setY(settings.attributeNumber("y"));
    }
    balanceText_->setSelectable(false);
    balanceText_->setName(std::string(BALANCE_FIELD));
    balanceText_->setText(std::string(BALANCE_PLACEHOLDER));
    // The box grows to the left with the amount, its right edge where the fixed box had it, so that
    // "$1,000.00" is not cut to "1,000.00" by a box made for "$999.00".
    balanceText_->setAutoSize(platform::display::TextFieldAutoSize::right);
    // Without the number clip the field has no parent, but balanceText_ still holds it, so balance
    // updates and balanceText() go on working.
    if (const auto numbers =
            std::dynamic_pointer_cast<DisplayObjectContainer>(balanceArea_->getChildByName(NUM_CLIP))) {
        numbers->addChild(balanceText_);
    }
    onFelt.addChild(balanceArea_);
}

// The buttons are switched before the service is published, so that an enabling the director sends
// in answer is not undone here. A click on hit, for example, plays the sound, sets busy, hides all
// buttons and then publishes the hit service. Clear and rebet leave the busy status alone: clear
// hides deal and itself and shows rebet, and rebet does the reverse.
void ConsoleAgent::onButtonClicked(const std::string& id) {
    publish(SERVICE_SOUND_PLAY, std::string(BUTTON_SOUND));
    if (id == ArtConstants::BTN_CLEAR) {
        show(ArtConstants::BTN_DEAL, false);
        show(ArtConstants::BTN_CLEAR, false);
        show(ArtConstants::BTN_REBET, true);
    } else if (id == ArtConstants::BTN_REBET) {
        show(ArtConstants::BTN_DEAL, true);
        show(ArtConstants::BTN_CLEAR, true);
        show(ArtConstants::BTN_REBET, false);
    } else {
        disableConsole();
    }
    // An id outside the nine has no service.
    if (const auto service = serviceOf(id); !service.empty()) {
        publish(service, ClickRecord{id});
    }
}

// Turning to the paytable publishes no click service and leaves the console's buttons and busy
// status as they are.
void ConsoleAgent::onPaytableClicked(platform::events::Event&) {
    publish(SERVICE_SOUND_PLAY, std::string(BUTTON_SOUND));
    turnToPaytable();
}

void ConsoleAgent::turnToPaytable() {
    using games::logicblocks::publishers::PageServerCore;
    Diplomat::publisherByName<PageServerCore>(PageServerCore::PUBLISHER_NAME)->setPageNumber(1);
}

// Expects the buttons to be hidden already, since apart from the deal group it only shows them.
// Each path ends by clearing the busy status that disableConsole set.
void ConsoleAgent::onEnableConsole(TransportLayer& record) {
    const auto& model = *record.dataAs<utility::DirectorServices::Details>();
    // An insurance offer on either hand comes before everything else: the early return keeps deal,
    // hit, stand, double and split from being shown until it has been answered.
    if (model.canInsureH1() || model.canInsureH2()) {
        show(ArtConstants::BTN_INSURANCE, true);
        show(ArtConstants::BTN_INSURANCE_NO, true);
        CorvidReference::corvid().status().setBusy(false);
        return;
    }
    if (model.canDeal()) {
        show(ArtConstants::BTN_DEAL, true);
        show(ArtConstants::BTN_CLEAR, false);
        // A returning player ends up with rebet shown and deal and clear hidden; deal comes back
        // through a click on rebet. A first-time player gets deal and clear, and the chips service
        // is published with the model's chip size for the first hand.
        if (!model.firstTimePlayer()) {
            show(ArtConstants::BTN_DEAL, false);
            show(ArtConstants::BTN_REBET, true);
        } else {
            publish(SERVICE_SHOW_CHIPS, utility::DirectorServices::ChipsRecord{
                                            games::dataTypes::Money::fromUnsigned(model.financial_chipSize()),
                                            utility::BlackJackConstants::CHIP_HAND1, true});
            show(ArtConstants::BTN_CLEAR, true);
        }
    }
    // What the hand allows is shown; the rest keeps its state.
    for (const auto& [id, allowed] : {std::pair{ArtConstants::BTN_DOUBLE, model.canDouble()},
                                      std::pair{ArtConstants::BTN_HIT, model.canHit()},
                                      std::pair{ArtConstants::BTN_SPLIT, model.canSplit()},
                                      std::pair{ArtConstants::BTN_STAND, model.canStand()}}) {
        // If the model allows hit and stand but not double or split, only the first two are shown;
        // the others stay hidden if the last disabling hid them.
        if (allowed) {
            show(id, true);
        }
    }
    CorvidReference::corvid().status().setBusy(false);
}

void ConsoleAgent::onDisableConsole(TransportLayer&) {
    disableConsole();
}

// Shared by the director's notice and by the clicks that end the player's turn. It is undone by
// onEnableConsole, which is the one place here that clears the busy status.
void ConsoleAgent::disableConsole() {
    CorvidReference::corvid().status().setBusy(true);
    hideAll();
}

void ConsoleAgent::onEnableButton(TransportLayer& record) {
    // The name comes from the director and need not match a button; show ignores one it can't
    // find.
    show(record.dataAs<utility::DirectorServices::ButtonRecord>().name, true);
}

void ConsoleAgent::onDisableButton(TransportLayer& record) {
    show(record.dataAs<utility::DirectorServices::ButtonRecord>().name, false);
}

void ConsoleAgent::onBalanceUpdate(TransportLayer& record) {
    // An update that arrives before the console is built is dropped, and the placeholder then
    // stands until the next one.
    if (balanceText_) {
        balanceText_->setText(record.dataAs<utility::DirectorServices::BalanceRecord>().value);
    }
}

// The flag is inverted because the button's own call takes hide, not show.
void ConsoleAgent::show(std::string_view id, bool visible) {
    if (auto* found = button(id)) {
        found->hide(!visible);
    }
}

void ConsoleAgent::hideAll() {
    for (const auto& [id, button] : buttons_) {
        button->hide(true);
    }
}

// The pointer is borrowed from buttons_ and is valid only until the map is cleared or the entry
// replaced; null means an unknown id.
BlackjackButton* ConsoleAgent::button(std::string_view id) const {
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second.get();
}

bool ConsoleAgent::shown(std::string_view id) const {
    const auto* found = button(id);
    // Reads the button's enabled state, which serves here as the sign of being shown; an unknown
    // id counts as not shown.
    return found && found->enabled();
}

std::string ConsoleAgent::shownButtons() const {
    std::string text;
    for (const auto& [id, button] : buttons_) {
        if (button->enabled()) {
            // The space goes before every id but the first, so two shown buttons a and b give "a
            // b", and none gives an empty string.
            text += (text.empty() ? "" : " ") + id;
        }
    }
    return text;
}

std::string ConsoleAgent::balanceText() const {
    // Empty before the console is built and again after dispose.
    return balanceText_ ? balanceText_->text() : std::string();
}

void ConsoleAgent::dispose() {
    section_ = {};
    // Goes first so that no paytable click reaches the agent while its parts are taken down.
    connections_.clear();
    for (const auto& [id, button] : buttons_) {
        // Each button is disposed while the map still owns it; clearing the map then drops this
        // agent's references.
        button->dispose();
    }
    buttons_.clear();
    balanceText_.reset();
    // The containers are cleaned while the members still point to them, and only then released;
    // the base class is disposed last.
    utility::DisposeUtility::cleanContainer(balanceArea_);
    utility::DisposeUtility::cleanContainer(paytable_);
    balanceArea_.reset();
    paytable_.reset();
    Publisher::dispose();
}

}  // namespace brx::corvid::tablegames::silverdeal::agents
