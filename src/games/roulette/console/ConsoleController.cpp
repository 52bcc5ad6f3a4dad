/*
 * Builds the console's parts once the stage layers exist, then drives them only from publications
 * of the round logic. Data comes in through the subscriptions and goes out through published
 * services: a click on a button or a change of the carousel is published, and the logic answers
 * with state changes and amounts. Visibility means being a child of container_, which the add and
 * remove helpers keep free of repeats. onLayers must run before the other handlers, because they
 * use the parts without checking them. Listeners and tween callbacks capture this, so their
 * connections are kept in members and released in dispose.
 */
#include "games/roulette/console/ConsoleController.hpp"

#include <algorithm>
#include <string>

#include "games/components/ui/DisplayObjectHelper.hpp"
#include "games/components/ui/TranslationUtils.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/assets/AssetManager.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/events/ChipSelectorEvent.hpp"
#include "games/roulette/logic/GameState.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/multitouch/GestureSpriteEvent.hpp"
#include "games/roulette/service/ResponseServer.hpp"
#include "games/utils/StringFormatting.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/tween/ValueProperty.hpp"

namespace brx::corvid::games::roulette::console {

using dataTypes::Money;
using framework::Diplomat;
using framework::StageReference;
using logic::GameState;
using logic::RouletteLogic;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::TextField;
using platform::tween::TweenEngine;
using platform::tween::ValueProperty;

namespace {

// Turns a missing symbol into an exception that names it, so initView stops at once and callers
// need no null check.
std::shared_ptr<DisplayObject> symbol(std::string_view name) {
    auto made = assets::AssetManager::moduleSymbol(name);
    if (!made) {
        throw std::runtime_error("ERROR: The roulette's art has no console symbol [" + std::string(name) +
                                 "].");
    }
    return made;
}

std::shared_ptr<platform::display::SimpleButton> button(std::string_view up, std::string_view down,
                                                        std::string_view hit, const std::string& name,
                                                        double x) {
    auto upState = symbol(up);
    // One object fills the first two states, so translate() has to set the label only on the up
    // state and the down state.
    auto made = platform::display::SimpleButton::create(upState, upState, symbol(down), symbol(hit));
    made->setName(name);
    made->setX(x);
    return made;
}

// Names and positions a part that must not be null. The result is typed as DisplayObject, so
// callers that need the concrete type keep their own pointer and ignore what is returned.
std::shared_ptr<DisplayObject> placed(std::shared_ptr<DisplayObject> part, const std::string& name, double x,
                                      double y) {
    part->setName(name);
    part->setX(x);
    part->setY(y);
    return part;
}

// Right-aligned, sized to its text: its right edge stays where the empty field ended.
std::shared_ptr<TextField> amountText(const std::string& name, double x, double y) {
    auto field = std::make_shared<TextField>();
    platform::display::TextFormat format;
    format.font = "Droid Sans";
    format.size = 20;
    format.color = ConsoleController::AMOUNT_COLOUR;
    format.bold = false;
    format.align = platform::display::TextAlign::right;
    // The default format applies to text set later, so updateBalance and updateWin need to pass
    // only the string.
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setName(name);
    field->setX(x);
    field->setY(y);
    field->setAutoSize(platform::display::TextFieldAutoSize::right);
    return field;
}

// Gives null when the target is null, is no container, or has no text field under the label name;
// setTranslatedText then leaves that part as it is.
std::shared_ptr<TextField> labelOf(const std::shared_ptr<DisplayObject>& target) {
    const auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(target);
    if (!container) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<TextField>(
        container->getChildByName(components::ui::DisplayObjectHelper::LABEL_NAME));
}

// Only the size is filled in, so the other attributes stay. The size goes to the present text and
// to the default format as well, so that a later setText keeps it.
void setFontSize(TextField& field, double size) {
    platform::display::TextFormat format;
    format.size = size;
    field.setTextFormat(format);
    field.setDefaultTextFormat(format);
}

// Takes the size of the present text first, then the default format's, and 12 if neither has one.
double fontSize(const TextField& field) {
    return field.getTextFormat().size.value_or(field.defaultTextFormat().size.value_or(12));
}

}  // namespace

ConsoleController::ConsoleController() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.roulette.console.ConsoleController");
}

// The first four services carry no value; the two chip services carry a chip size as a 32-bit
// integer. Handlers read their record with dataAs, so the type named there has to match what the
// round logic publishes.
void ConsoleController::defineServices() {
    registerService(SERVICE_READY);
    registerService(SERVICE_CONSOLE_CLEAR);
    registerService(SERVICE_CONSOLE_SPIN);
    registerService(SERVICE_CONSOLE_REBET);
    registerService<std::int32_t>(SERVICE_CHIP_SELECTOR_CHANGE);
    registerService<std::int32_t>(SERVICE_CHIP_SIZES_VALIDATED);
    const auto logic = RouletteLogic::PUBLISHER_NAME;
    Diplomat::subscribe(this, &ConsoleController::onLayers, logic, RouletteLogic::SERVICE_LAYERS);
    Diplomat::subscribe(this, &ConsoleController::onRefresh, logic,
                        RouletteLogic::SERVICE_REFRESH_PACKET_RECEIVED);
    Diplomat::subscribe(this, &ConsoleController::onStateChange, logic, RouletteLogic::SERVICE_CHANGE_STATE);
    Diplomat::subscribe(this, &ConsoleController::onFadeOutComplete, logic,
                        RouletteLogic::SERVICE_WHEEL_FADE_OUT_COMPLETE);
    Diplomat::subscribe(this, &ConsoleController::onBalance, logic, RouletteLogic::SERVICE_UPDATE_BALANCE);
    Diplomat::subscribe(this, &ConsoleController::onBet, logic, RouletteLogic::SERVICE_UPDATE_BET);
    Diplomat::subscribe(this, &ConsoleController::onClearFelt, logic, RouletteLogic::SERVICE_CLEAR_FELT);
    Diplomat::subscribe(this, &ConsoleController::onWin, logic, RouletteLogic::SERVICE_UPDATE_WIN);
    Diplomat::subscribe(this, &ConsoleController::onWinAnimation, logic,
                        RouletteLogic::SERVICE_START_WIN_ANIMATION);
    Diplomat::subscribe(this, &ConsoleController::onComponentsReady, logic,
                        RouletteLogic::SERVICE_COMPONENTS_READY);
}

void ConsoleController::onLayers(TransportLayer&) {
    initView();
    publish(SERVICE_READY);
    // READY may open the round logic's gate; the buttons listen only after it has returned.
    initEvents();
}

void ConsoleController::initView() {
    consoleLayer_ = StageReference::getLevel(CONSOLE_LAYER);
    feltLayer_ = StageReference::getLevel(FELT_LAYER);
    if (!consoleLayer_) {
        throw std::runtime_error("ERROR: The console finds no stage layer [" + std::string(CONSOLE_LAYER) +
                                 "].");
    }
    // The felt layer is optional: without it the console works but the lens never appears. The
    // console layer is required, and its absence throws above.
    if (feltLayer_) {
        zoom_.add(feltLayer_->connect(multitouch::GestureSpriteEvent::ZOOM_IN_START,
                                      [this](platform::events::Event&) { zoomIn(); }));
        zoom_.add(feltLayer_->connect(multitouch::GestureSpriteEvent::ZOOM_OUT_START,
                                      [this](platform::events::Event&) { zoomOut(); }));
    }
    container_ = std::make_shared<platform::display::Sprite>();
    container_->setName("Console");
    consoleLayer_->addChild(container_);

    balanceLabel_ = placed(symbol("txt_Balance"), "BalanceBackground", 197, 57);
    container_->addChild(balanceLabel_);
    balance_ = amountText("Balance", 386, 59);
    container_->addChild(balance_);
    history_ = HistoryDisplay::create(7, assets::AssetManager::moduleBitmap("historybg_bmp"));
    placed(history_, "HistoryDisplay", 197, 14);
    container_->addChild(history_);
    winLabel_ = placed(symbol("txt_Win"), "WinBackground", 394, WIN_PLATE_Y);
    container_->addChild(winLabel_);
    // Built but not added: showBetDisplay puts it in when betting starts. It shares the win
    // plate's position, so the two plates take turns under the same amount text.
    betLabel_ = placed(symbol("txt_Bet"), "BetBackground", 394, WIN_PLATE_Y);
    winText_ = amountText("WinText", 544, 59);
    container_->addChild(winText_);
    spin_ = button("spin_up_sp", "spin_down_sp", "spin_hit_sp", "SpinButton", 693);
    container_->addChild(spin_);
    clear_ = button("clearBets_up_sp", "clearBets_down_sp", "clearBets_hit_sp", "ClearButton", 577);
    container_->addChild(clear_);
    // The Rebet button has no hit area of its own: a second instance of the Spin button's.
    rebet_ = button("rebet_up_sp", "rebet_down_sp", "spin_hit_sp", "RebetButton", 683);
    selectorBackground_ =
        platform::display::Bitmap::create(assets::AssetManager::moduleBitmap("chipSelectorbg_bmp"));
    placed(selectorBackground_, "SelectorBackground", 10, 14);
    selectorBackground_->setWidth(160);
    container_->addChild(selectorBackground_);

    const double w = StageReference::stageWidth();
    const double h = StageReference::stageHeight();
    lens_ = std::make_shared<platform::display::Sprite>();
    lens_->setName("ConsoleLens");
    auto& g = lens_->graphics();
    g.lineStyle(1, 0x000000, 0.7);
    g.beginFill(0x000000, 0.4);
    // Drawn in stage coordinates across the whole width, so the lens goes straight onto the
    // console layer and not into container_, which place() moves and scales. On a stage 480 high
    // it covers y 375 to 480.
    g.drawRect(0, h - 105, w, 105);
    g.endFill();
    const auto& art = assets::AssetManager::instance();
    auto images = std::make_shared<const components::chips::ChipImages>(art.chipGraphics());
    auto sizes = std::make_shared<const components::chips::ChipSet>(config::BetConfig::CHIP_SIZES());
    winPile_ = std::make_shared<rendering::CollectChipPile>(200, 4, art.chipRect(), sizes, images);
    // At (613, 60) the bottom chip would lie over the win amount, which ends at 644 on the plate's
    // middle line; the pile stands on the plate's top edge instead, right of the win label, growing
    // upwards clear of the amount.
    placed(winPile_, "WinChipPile", 613, WIN_PLATE_Y - art.chipRect().height / 2);
    // The container is measured here, before the bet plate, Rebet, the win pile and the carousel
    // are added, so none of them affects the scale or the position.
    place();
}

// Scaled up on a screen larger than 800 x 480 in both directions, never down; centred across the
// stage with its bottom 5 px above the stage's.
void ConsoleController::place() {
    const double w = StageReference::stageWidth();
    const double h = StageReference::stageHeight();
    const double height = container_->height();
    const double a = h / 480;
    const double b = w / 800;
    if (a > 1 && b > 1) {
        double s = std::min(a, b);
        // The height is the unscaled one, so the condition holds just when it is below 100, and
        // the scale then shrinks in proportion. On a 1600 x 960 stage both ratios are 2; a
        // container 90 high gives 2 * 90 / 100 = 1.8, while one 100 or higher keeps 2.
        if (s > height * s / 100) {
            s = height * s / 100;
        }
        container_->setScaleX(s);
        container_->setScaleY(s);
        scaleFactor_ = s;
    }
    // Width and height are read again after scaling, because centring and the bottom margin depend
    // on the size as shown.
    container_->setX((w - container_->width()) / 2);
    container_->setY(h - container_->height() - 5);
}

void ConsoleController::initEvents() {
    clicks_.add(spin_->connect(platform::display::MouseEvent::CLICK,
                               [this](platform::events::Event&) { click(SERVICE_CONSOLE_SPIN); }));
    clicks_.add(clear_->connect(platform::display::MouseEvent::CLICK, [this](platform::events::Event&) {
        click(SERVICE_CONSOLE_CLEAR);
        // Runs after the round logic has dealt with the clear. SPIN_READY_STATE hides Rebet but
        // leaves the flag set, so clearing the bets offers Rebet again until a spin resets the
        // flag.
        if (hasRebetState_) {
            add(rebet_);
        }
    }));
    clicks_.add(rebet_->connect(platform::display::MouseEvent::CLICK,
                                [this](platform::events::Event&) { click(SERVICE_CONSOLE_REBET); }));
}

// The round logic's whole reaction runs before the sound.
void ConsoleController::click(std::string_view service) {
    publish(service);
    framework::CorvidReference::corvid().sounds().play("snd_button", SOUND_GROUP);
}

void ConsoleController::onRefresh(TransportLayer& record) {
    const auto& refresh = record.dataAs<service::ResponseServer::RefreshRecord>();
    const auto& valid = config::BetConfig::validChipSizes();
    // Checked first because front() on an empty list is undefined and the carousel needs at least
    // one chip.
    if (valid.empty()) {
        throw std::runtime_error("ERROR: The table's limits let no chip through.");
    }
    // Published before the carousel is created, so a subscriber reacting to it must not expect
    // selector() to be filled yet. The value is the first valid chip, not a choice of the player.
    publish(SERVICE_CHIP_SIZES_VALIDATED, valid.front());
    const auto& art = assets::AssetManager::instance();
    selector_ = ChipSelector::create(valid, art.chipGraphics(), art.chipRect(), {0, 0, 185, 55}, 0x121E23);
    placed(selector_, "Selector", -3, 18);
    selectorChange_ =
        selector_->connect(events::ChipSelectorEvent::CHANGE, [this](platform::events::Event& event) {
            publish(SERVICE_CHIP_SELECTOR_CHANGE, event.as<events::ChipSelectorEvent>().selectedSize());
        });
    container_->addChild(selector_);
    updateBalance(Money::fromUnsigned(refresh->balance));
    updateWin(Money::fromUnsigned(refresh->winAmount));
    // A returning player gets the last round back: its number in the history, its win on the pile
    // and, if the last bet still fits the limits, the Rebet button. For a new user these stay
    // empty.
    if (!refresh->newUser) {
        history_->add(static_cast<std::int32_t>(refresh->winPos));
        if (config::BetConfig::withinLimits(refresh->lastBet)) {
            hasRebetState_ = true;
            add(rebet_);
        }
        add(winPile_);
        // The pile takes a signed 32-bit value, so a larger unsigned win is capped: 3,000,000,000
        // becomes 2,147,483,647 instead of turning negative.
        winPile_->setChipValue(
            static_cast<std::int32_t>(std::min<std::uint32_t>(refresh->winAmount, 0x7FFFFFFF)));
    }
}

// Each case may be entered with parts already shown or hidden, which is why the changes go through
// the guarded helpers or a parent check. States without a case leave the console as it is.
void ConsoleController::onStateChange(TransportLayer& record) {
    switch (record.dataAs<std::int32_t>()) {
        case GameState::START_STATE:
            if (!container_->parent()) {
                consoleLayer_->addChild(container_);
            }
            remove(spin_);
            remove(clear_);
            break;
        case GameState::SPIN_READY_STATE:
            add(spin_);
            add(clear_);
            // Rebet stands at x 683 and Spin at 693, so they overlap and Rebet has to go when Spin
            // comes. hasRebetState_ is left alone here for the Clear button.
            remove(rebet_);
            remove(winPile_);
            showBetDisplay();
            break;
        case GameState::SPIN_STATE:
            // The whole console leaves the stage for the spin; START_STATE and WIN_STATE put it
            // back. The pile is made transparent too, so when WIN_STATE adds it, it stays unseen
            // until onWinAnimation fades it in.
            if (container_->parent()) {
                consoleLayer_->removeChild(container_);
            }
            hasRebetState_ = false;
            winPile_->setAlpha(0);
            if (lens_->parent()) {
                consoleLayer_->removeChild(lens_);
            }
            break;
        case GameState::WIN_STATE:
            if (!container_->parent()) {
                consoleLayer_->addChild(container_);
            }
            remove(spin_);
            remove(clear_);
            // The bet plate goes at once, without a fade, because the win plate takes the same
            // place.
            remove(betLabel_);
            showWinDisplay();
            add(winPile_);
            break;
        case GameState::REBET_STATE:
            remove(clear_);
            remove(spin_);
            add(rebet_);
            hasRebetState_ = true;
            break;
        default:
            break;
    }
}

void ConsoleController::showBetDisplay() {
    if (!shows(betLabel_)) {
        container_->addChild(betLabel_);
        // addChild puts the plate on top; the swap gives it the depth of the amount text and lifts
        // the text above it. Without the swap the plate would cover the amount.
        container_->swapChildren(*betLabel_, *winText_);
        betLabel_->setAlpha(0);
    }
    tweens_.add(platform::tween::connectionOf(
        TweenEngine::instance().to(betLabel_.get(), 1, {ValueProperty::alpha(betLabel_, 1)})));
    platform::tween::TweenOptions out;
    // The win plate is taken out only when its fade has ended, so both plates are present while
    // one fades into the other.
    out.onComplete = [this] { remove(winLabel_); };
    tweens_.add(platform::tween::connectionOf(TweenEngine::instance().to(
        winLabel_.get(), 1, {ValueProperty::alpha(winLabel_, 0)}, std::move(out))));
}

void ConsoleController::showWinDisplay() {
    if (!shows(winLabel_)) {
        container_->addChild(winLabel_);
        container_->swapChildren(*winLabel_, *winText_);
        // showBetDisplay leaves the plate at alpha 0 when it removes it, so it has to be made
        // opaque again.
        winLabel_->setAlpha(1);
    }
}

void ConsoleController::onFadeOutComplete(TransportLayer& record) {
    const auto& result = record.dataAs<std::shared_ptr<const transportdata::ServiceResultData>>();
    // The number joins the history when the wheel has faded out, not when the result becomes
    // known.
    history_->add(static_cast<std::int32_t>(result->winPos));
}

void ConsoleController::onBalance(TransportLayer& record) {
    updateBalance(record.dataAs<Money>());
}

void ConsoleController::onBet(TransportLayer& record) {
    // The bet total goes to the same text field as the win; only the plate beside it tells which
    // of the two is meant.
    updateWin(record.dataAs<Money>());
}

void ConsoleController::onClearFelt(TransportLayer&) {
    updateWin(Money{});
}

void ConsoleController::onWin(TransportLayer& record) {
    const auto& win = record.dataAs<Money>();
    updateWin(win);
    // A win of zero takes the pile out; a positive one only sets its value, since WIN_STATE is
    // what adds it. The value is capped at the largest signed 32-bit number before it is narrowed.
    if (win.minorUnits() > 0) {
        winPile_->setChipValue(
            static_cast<std::int32_t>(std::min<std::int64_t>(win.minorUnits(), 0x7FFFFFFF)));
    } else {
        remove(winPile_);
    }
}

void ConsoleController::onWinAnimation(TransportLayer&) {
    // Starts from transparent whatever the pile showed before, waits for a delay of 1, then fades
    // in over a duration of 1.
    winPile_->setAlpha(0);
    platform::tween::TweenOptions later;
    later.delay = 1;
    tweens_.add(platform::tween::connectionOf(TweenEngine::instance().to(
        winPile_.get(), 1, {ValueProperty::alpha(winPile_, 1)}, std::move(later))));
}

void ConsoleController::updateBalance(const Money& amount) {
    balance_->setText(utils::StringFormatting::formatAsCredits(static_cast<double>(amount.minorUnits())));
}

void ConsoleController::updateWin(const Money& amount) {
    // Zero or less leaves the field empty instead of showing a zero amount; the balance, by
    // contrast, is written whatever its value.
    winText_->setText(amount.minorUnits() > 0
                          ? utils::StringFormatting::formatAsCredits(static_cast<double>(amount.minorUnits()))
                          : std::string());
}

void ConsoleController::onComponentsReady(TransportLayer&) {
    translate();
}

void ConsoleController::translate() {
    const auto state = [](const std::shared_ptr<platform::display::SimpleButton>& b, bool down) {
        return down ? b->downState() : b->upState();
    };
    setTranslatedText(state(spin_, false), "@BUTTON_SPIN", Sizing::centre);
    setTranslatedText(state(spin_, true), "@BUTTON_SPIN", Sizing::centre);
    setTranslatedText(state(rebet_, false), "@BUTTON_REBET", Sizing::none);
    setTranslatedText(state(rebet_, true), "@BUTTON_REBET", Sizing::none);
    setTranslatedText(state(clear_, false), "@BUTTON_CLEAR", Sizing::none);
    setTranslatedText(state(clear_, true), "@BUTTON_CLEAR", Sizing::none);
    setTranslatedText(balanceLabel_, "@LABEL_BALANCE", Sizing::left);
    setTranslatedText(betLabel_, "@LABEL_BET", Sizing::left);
    setTranslatedText(winLabel_, "@LABEL_WIN", Sizing::left);
}

// The sizing mode is set before the text because resizeLabel compares the text with the field's
// width. With Sizing::none the width stays fixed while the text is fitted, and centring is
// switched on only afterwards; switched on earlier, the field would follow the text and there
// would be nothing to fit against.
void ConsoleController::setTranslatedText(const std::shared_ptr<DisplayObject>& target, std::string_view id,
                                          Sizing sizing) {
    const auto field = labelOf(target);
    if (!field) {
        return;
    }
    using platform::display::TextFieldAutoSize;
    field->setAutoSize(sizing == Sizing::left     ? TextFieldAutoSize::left
                       : sizing == Sizing::centre ? TextFieldAutoSize::center
                                                  : TextFieldAutoSize::none);
    field->setText(components::ui::TranslationUtils::lookupTranslatedString(id));
    resizeLabel(*field);
    if (sizing == Sizing::none) {
        field->setAutoSize(TextFieldAutoSize::center);
    }
}

// The field and its first line are compared in the field's own space, so the fit ends at any console
// scale; it never goes below the UI kit's smallest size. Each step keeps the text centred on its line.
void ConsoleController::resizeLabel(TextField& field) {
    constexpr double smallest = components::ui::DisplayObjectHelper::MIN_FONT_SIZE;
    // Takes off one point at a time until the text is at most the field's width less 1, or until
    // another point would pass the smallest size. If the text height drops from 24 to 22 in a
    // step, y moves down by 1.
    while (field.width() - 1 < field.textWidth() && fontSize(field) - 1 >= smallest) {
        const double oldHeight = field.textHeight();
        setFontSize(field, fontSize(field) - 1);
        field.setY(field.y() + (oldHeight - field.textHeight()) / 2);
    }
    // One more point comes off even if the text fitted from the start: a label of size 14 that
    // fits at 12 ends at 11, if the smallest size allows it. Every further call on the same label
    // therefore makes it smaller again.
    if (fontSize(field) - 1 >= smallest) {
        setFontSize(field, fontSize(field) - 1);
    }
}

void ConsoleController::zoomIn() {
    lens_->setAlpha(0);
    // Index 0 puts the lens behind everything else on the layer, so it darkens the felt but not
    // the console.
    consoleLayer_->addChildAt(lens_, 0);
    platform::tween::TweenOptions options;
    options.ease = platform::tween::Ease::sineOut();
    tweens_.add(platform::tween::connectionOf(
        TweenEngine::instance().to(lens_.get(), 1, {ValueProperty::alpha(lens_, 1)}, std::move(options))));
}

void ConsoleController::zoomOut() {
    platform::tween::TweenOptions options;
    options.ease = platform::tween::Ease::sineOut();
    options.onComplete = [this] {
        // SPIN_STATE may have removed the lens while it was fading, so the parent is checked again
        // when the tween ends.
        if (lens_->parent()) {
            consoleLayer_->removeChild(lens_);
        }
    };
    tweens_.add(platform::tween::connectionOf(
        TweenEngine::instance().to(lens_.get(), 1, {ValueProperty::alpha(lens_, 0)}, std::move(options))));
}

// Does nothing for a part already shown, which keeps its depth; adding it again would bring it to
// the front. The part must not be null, whereas remove ignores null.
void ConsoleController::add(const std::shared_ptr<DisplayObject>& part) {
    if (!shows(part)) {
        container_->addChild(part);
    }
}

void ConsoleController::remove(const std::shared_ptr<DisplayObject>& part) {
    if (shows(part)) {
        container_->removeChild(part);
    }
}

bool ConsoleController::shows(const std::shared_ptr<DisplayObject>& part) const {
    // A part counts as shown only if container_ itself is its parent, whatever its alpha is, so a
    // transparent win pile is still shown.
    return part && part->parent() == container_;
}

// Every listener the console added ends here: both zoom listeners, the carousel's and all three
// buttons' clicks.
void ConsoleController::dispose() {
    Publisher::dispose();
    // Connections are ended before the parts are released, so no click, zoom or tween callback
    // reaches a part that is gone. The null checks below let this run even if onLayers or
    // onRefresh never came.
    zoom_.clear();
    selectorChange_.end();
    clicks_.clear();
    tweens_.clear();
    if (history_) {
        history_->dispose();
    }
    if (selector_) {
        selector_->dispose();
    }
    if (selectorBackground_ && selectorBackground_->bitmapData()) {
        selectorBackground_->bitmapData()->dispose();
    }
    if (lens_) {
        lens_->graphics().clear();
    }
    if (container_) {
        if (container_->parent()) {
            consoleLayer_->removeChild(container_);
        }
        container_->removeChildren();
    }
    // The lens is a child of the layer and not of container_, so emptying the container does not
    // take it off the stage.
    if (lens_ && lens_->parent()) {
        consoleLayer_->removeChild(lens_);
    }
    balanceLabel_.reset();
    winLabel_.reset();
    betLabel_.reset();
    selectorBackground_.reset();
    container_.reset();
    selector_.reset();
    history_.reset();
    winText_.reset();
    balance_.reset();
}

}  // namespace brx::corvid::games::roulette::console
