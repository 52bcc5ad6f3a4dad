/*
 * Carries out the round logic's drawing requests on the felt and publishes when set-up and the win
 * animation are done. Set-up waits for two messages, the layers and the pile config, in either
 * order. A bet enters its amount in the pile's queue, flies a pooled chip there and takes the
 * amount off the queue on landing; the picture then waits in gcStack_ until the canvas has
 * rendered. Flying chips are tracked in flying_, bursting ones in bursting_, and the completion
 * handlers look animations up there. The canvas is rendered on each frame from the start of a
 * round until the spin.
 */
#include "games/roulette/chips/ChipController.hpp"

#include <algorithm>
#include <cmath>
#include <random>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/assets/AssetManager.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/constants/Constants.hpp"
#include "games/roulette/events/CanvasEvent.hpp"
#include "games/roulette/events/ChipAnimationEvent.hpp"
#include "games/roulette/logic/BetLayout.hpp"
#include "games/roulette/logic/GameState.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/multitouch/GestureSprite.hpp"
#include "games/roulette/multitouch/GestureSpriteEvent.hpp"
#include "games/roulette/pooling/PoolManager.hpp"
#include "games/roulette/transportdata/BetData.hpp"
#include "games/roulette/transportdata/FeltControllerData.hpp"
#include "games/roulette/transportdata/ToastData.hpp"
#include "games/roulette/util/ConfigSection.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/tween/ValueProperty.hpp"

namespace brx::corvid::games::roulette::chips {

using framework::Diplomat;
using framework::StageReference;
using framework::server::TransportLayer;
using logic::RouletteLogic;
using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::tween::TweenEngine;
using platform::tween::ValueProperty;
using pooling::PoolManager;

namespace {

// The win marker: a ring of light around a darker disc, 100 px across.
std::shared_ptr<BitmapData> dauberPicture() {
    constexpr int SIDE = 100;
    auto picture = std::make_shared<BitmapData>(SIDE, SIDE, true, 0x00000000);
    const double c = (SIDE - 1) / 2.0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const double d = std::hypot(x - c, y - c);
            if (d <= c) {
                // With c at 49.5, pixels at a distance of 41.5 to 49.5 form the opaque ring and
                // nearer ones the disc at alpha 0xB0. The corners, about 70 away, stay clear.
                picture->setPixel32(x, y, d >= c - 8 ? 0xFFFFF4B0 : 0xB0E8B020);
            }
        }
    }
    return picture;
}

// A null node or one without a parent is left alone, so callers need not know whether the node is
// on show.
void detach(const std::shared_ptr<platform::display::DisplayObject>& node) {
    if (const auto parent = node ? node->parent() : nullptr) {
        parent->removeChild(node);
    }
}

}  // namespace

ChipController::ChipController() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.roulette.chips.ChipController");
}

ChipController::~ChipController() = default;

// onLayers and onConfig lead to set-up. The handlers for bets, toasts, clears and wins use the
// canvas and the bubble without a test, so they rely on set-up having been done.
void ChipController::defineServices() {
    registerService(SERVICE_READY);
    registerService(SERVICE_WIN_ANIMATION_COMPLETE);
    const auto logic = RouletteLogic::PUBLISHER_NAME;
    Diplomat::subscribe(this, &ChipController::onLayers, logic, RouletteLogic::SERVICE_LAYERS);
    Diplomat::subscribe(this, &ChipController::onConfig, logic, RouletteLogic::SERVICE_CONFIG_CHIP_PILES);
    Diplomat::subscribe(this, &ChipController::onStateChange, logic, RouletteLogic::SERVICE_CHANGE_STATE);
    Diplomat::subscribe(this, &ChipController::onAnimateBetChip, logic,
                        RouletteLogic::SERVICE_ANIMATE_BET_CHIP);
    Diplomat::subscribe(this, &ChipController::onShowToastMessage, logic,
                        RouletteLogic::SERVICE_SHOW_TOAST_MESSAGE);
    Diplomat::subscribe(this, &ChipController::onClearFelt, logic, RouletteLogic::SERVICE_CLEAR_FELT);
    Diplomat::subscribe(this, &ChipController::onClearChipPile, logic,
                        RouletteLogic::SERVICE_CLEAR_CHIP_PILE);
    Diplomat::subscribe(this, &ChipController::onDrawChipCollection, logic,
                        RouletteLogic::SERVICE_DRAW_CHIP_COLLECTION);
    Diplomat::subscribe(this, &ChipController::onStartWinAnimation, logic,
                        RouletteLogic::SERVICE_START_WIN_ANIMATION);
}

void ChipController::onConfig(TransportLayer& record) {
    config_ = util::ConfigSection::only(record, "chipPileConfig");
    hasConfig_ = true;
    setup();
}

void ChipController::onLayers(TransportLayer&) {
    hasView_ = true;
    setup();
}

void ChipController::setup() {
    // The message that arrives second does the work; later ones return here. The flag is set
    // before building, so the view is built no more than once.
    if (setup_ || !hasConfig_ || !hasView_) {
        return;
    }
    setup_ = true;
    initView();
    init();
    // Published last, when the canvas, the bubble and the timers exist for the requests that may
    // follow.
    publish(SERVICE_READY);
}

void ChipController::initView() {
    // The level has to be a GestureSprite, since zooming and the zoom events come from it; another
    // type counts as missing and throws.
    chipLayer_ = std::dynamic_pointer_cast<multitouch::GestureSprite>(StageReference::getLevel(FELT_LAYER));
    if (!chipLayer_) {
        throw std::runtime_error("ChipController: the layer \"FeltLayer\" is needed");
    }
    chipLayer_->setViewport({0, 0, static_cast<double>(StageReference::stageWidth()),
                             static_cast<double>(StageReference::stageHeight())});
    viewConnections_.add(chipLayer_->connect(multitouch::GestureSpriteEvent::ZOOM_IN_START, this,
                                             &ChipController::onZoomInStart));
    viewConnections_.add(chipLayer_->connect(multitouch::GestureSpriteEvent::ZOOM_OUT_COMPLETE, this,
                                             &ChipController::onZoomOutComplete));
    chipPileLayer_ = platform::display::Sprite::create();
    animationLayer_ = platform::display::Sprite::create();
    // The order decides what covers what: flying chips and the bubble are drawn over the piles
    // because their layer is added second.
    chipLayer_->content()->addChild(chipPileLayer_);
    chipLayer_->content()->addChild(animationLayer_);
    gcStack_.clear();
    // The pile layer and its children take no mouse input, so the canvas does not become the
    // target of touches on the felt.
    chipPileLayer_->setMouseEnabled(false);
    chipPileLayer_->setMouseChildren(false);
    dauber_ = Bitmap::create(dauberPicture(), platform::display::PixelSnapping::automatic, true);
}

void ChipController::init() {
    const auto& art = assets::AssetManager::instance();
    // The sizes and the pictures both come from AssetManager::init(), which must have run. The map
    // is copied for the cache, but its entries still refer to the manager's bitmaps.
    const auto chipSet =
        std::make_shared<const rendering::ChipPileRenderCache::ChipSet>(config::BetConfig::CHIP_SIZES());
    const auto chipArt =
        std::make_shared<const rendering::ChipPileRenderCache::ChipImages>(art.chipGraphics());
    chipCache_ = std::make_shared<rendering::ChipPileRenderCache>(80, art.chipRect(), 2, chipSet, chipArt);
    chipCache_->create();
    // The 1600 here is also the value of FELT_WIDTH, within which adjustTooltipBounds() keeps the
    // bubble; the two have to change together.
    feltCanvas_ = std::make_shared<rendering::FeltCanvas>(
        1600, 960, false, config_, 0, rendering::BitmapCanvas::Background::ofVector(art.feltBackground()),
        false, 2, chipCache_, art.chipRect());
    feltCanvas_->setSmoothing(true);
    viewConnections_.add(feltCanvas_->connect(events::CanvasEvent::RENDER_COMPLETE, this,
                                              &ChipController::canvasRenderComplete));
    chipPileLayer_->addChild(feltCanvas_);
    chipLayer_->centerContent();
    toolTip_ = ChipToolTip::create(6);
    toolTimer_ = std::make_unique<platform::time::Timer>(TOOLTIP_PERIOD_MS);
    toolTimer_->onTimer([this] { fadeToolTip(); });
    // Limited to one tick, so each start leads to one removeChips().
    clearTimer_ = std::make_unique<platform::time::Timer>(CLEAR_DELAY_MS, 1);
    clearTimer_->onTimer([this] { removeChips(); });
}

// Group and spot are the bet type id and bet id of the messages. Animations hold the address of
// the pile returned here, and onClearChipPile() recognises its flying chips by comparing that
// address.
rendering::IChipPile& ChipController::pileAt(std::int32_t group, std::int32_t spot) const {
    return feltCanvas_->chipPileGroup().pile(group, spot);
}

void ChipController::playChipSound() {
    // Static and seeded with a constant: the two sounds come in the same sequence in every run,
    // and the sequence carries on from one controller to the next.
    static std::minstd_rand draw(20270104);
    const auto id = CHIP_SOUND_IDS[draw() % 2];
    framework::CorvidReference::corvid().sounds().play(id, constants::Constants::SOUND_GROUP);
}

void ChipController::showToolTip(const rendering::IChipPile& pile) {
    // A fade still running would go on lowering the alpha set below and would take the bubble away
    // at its end.
    stopToolTip();
    toolTip_->setAlpha(1);
    if (toolTip_->parent() != animationLayer_) {
        animationLayer_->addChild(toolTip_);
    }
    toolTip_->setX(pile.x());
    toolTip_->setY(pile.y() - TOOLTIP_RISE);
    // Restarting the timer counts the full five seconds from the latest message, however long the
    // bubble has been up.
    toolTimer_->reset();
    toolTimer_->start();
}

void ChipController::stopToolTip() noexcept {
    // A tween cut off here does not reach its onComplete, so the bubble stays on the layer until
    // another call removes it.
    tweenConnections_.clear();
}

void ChipController::onAnimateBetChip(TransportLayer& record) {
    const auto& bet = record.dataAs<transportdata::BetData>();
    auto& pile = pileAt(bet.betTypeId, bet.betId);
    auto& pools = PoolManager::instance();
    // Not given back in this method: the animation's init() returns the point to the pool.
    const auto point = pools.takePoint();
    *point = {pile.x(), pile.y()};
    showToolTip(pile);
    const auto chip = pools.takeBitmap();
    const auto picture = chipCache_->chipGraphics()->find(bet.selectedChipId);
    // A chip id without art flies as an empty bitmap, so the amount still reaches the pile on
    // landing.
    chip->setBitmapData(picture != chipCache_->chipGraphics()->end() ? picture->second : nullptr);
    // The height returned counts the chips still in the air, so several quick bets on one spot aim
    // at rising positions. It is therefore needed before the animation is set up.
    const std::int32_t height = pile.enqueueChip(bet.betAmount);
    chip->setScaleX(BET_SCALE);
    chip->setScaleY(BET_SCALE);
    animationLayer_->addChild(chip);
    // The chip was just added on top; the swap puts the bubble in front and the chip in its old
    // place. Both must be children of this layer, which showToolTip() has seen to for the bubble.
    animationLayer_->swapChildren(*chip, *toolTip_);
    // Measured after scaling: a 56 px chip at 2.5 is 140 px wide, so its corner starts 70 px from
    // the pile's point. It lands at 28 px and scale 1, which keeps its centre on the same x all
    // the way.
    point->x -= chip->width() / 2;
    point->y -= chip->height() / 2;
    const auto animation = pools.takeAnimation();
    animationConnections_.add(animation->connect(events::ChipAnimationEvent::COMPLETE, this,
                                                 &ChipController::chipAnimationComplete));
    animation->init(chip, bet.betAmount, point, &pile, height, BET_FLIGHT, 0);
    // Listed before play(), because the completion handler ignores an animation it does not find
    // in flying_ and would leave the amount in the queue.
    flying_.push_back(animation);
    animation->play();
    toolTip_->setLabel(bet.toolTipMessage);
    // Has to follow both the placing and the label, since it works from the bubble's position and
    // text width.
    adjustTooltipBounds();
}

void ChipController::chipAnimationComplete(platform::events::Event& event) {
    playChipSound();
    auto* done = dynamic_cast<animation::ChipBetAnimation*>(event.target());
    const auto found =
        std::find_if(flying_.begin(), flying_.end(), [done](const auto& a) { return a.get() == done; });
    if (found == flying_.end()) {
        return;
    }
    // A copy of the pointer, as erase() on the next line invalidates the iterator.
    const auto animation = *found;
    flying_.erase(found);
    // The animation is reused from the pool and connected anew for each bet; a listener left on it
    // would handle the next landing twice.
    animation->removeEventListeners(this);
    if (auto* pile = animation->targetChipPile()) {
        pile->dequeueChip();
    }
    // The picture is taken before the animation goes back, after which the pool may hand the
    // animation out for another chip.
    gcStack_.push_back(animation->targetChip());
    PoolManager::instance().returnAnimation(animation);
}

void ChipController::drainLandedChips() {
    while (!gcStack_.empty()) {
        const auto chip = gcStack_.back();
        // Popped before it is returned, so a failure in between cannot put the same bitmap into
        // the pool twice.
        gcStack_.pop_back();
        detach(chip);
        // A burst leaves its chip at opacity 0 and onAnimateBetChip() does not set the alpha, so
        // without this a reused bitmap would fly unseen.
        chip->setAlpha(1);
        PoolManager::instance().returnBitmap(chip);
    }
}

void ChipController::canvasRenderComplete(platform::events::Event&) {
    drainLandedChips();
}

void ChipController::update(platform::events::Event&) {
    feltCanvas_->render();
}

void ChipController::adjustTooltipBounds() {
    // The bubble's x is its middle, with 5 px beside the text on each side. A text 190 px wide
    // makes a plate of 200: an x of 40 moves to 100, and 1560 moves to 1500. The right edge is
    // tested last, so it wins for a plate wider than the felt.
    const double plate = toolTip_->textBounds().width + 10;
    if (toolTip_->x() - plate / 2 < 0) {
        toolTip_->setX(plate / 2);
    }
    if (toolTip_->x() + plate / 2 > FELT_WIDTH) {
        toolTip_->setX(FELT_WIDTH - plate / 2);
    }
}

// Toasts and bet totals share one bubble, so a toast replaces a total still on show and moves over
// to its own spot.
void ChipController::onShowToastMessage(TransportLayer& record) {
    const auto& toast = record.dataAs<transportdata::ToastData>();
    const auto& pile = pileAt(toast.betTypeId, toast.betId);
    stopToolTip();
    toolTip_->setAlpha(1);
    toolTip_->setLabel(toast.message);
    showToolTip(pile);
    adjustTooltipBounds();
}

void ChipController::fadeToolTip() {
    platform::tween::TweenOptions options;
    options.ease = platform::tween::Ease::sineOut();
    options.onComplete = [this] { removeToolTip(); };
    // The connection is kept so that a message arriving during the fade can stop it through
    // stopToolTip().
    tweenConnections_.add(platform::tween::connectionOf(TweenEngine::instance().to(
        toolTip_.get(), TOOLTIP_FADE, {ValueProperty::alpha(toolTip_, 0)}, options)));
}

void ChipController::removeToolTip() {
    // Both the end of a fade and the clear handlers come here, so the bubble may be off the layer
    // already.
    if (toolTip_ && toolTip_->parent() == animationLayer_) {
        animationLayer_->removeChild(toolTip_);
    }
}

void ChipController::onClearChipPile(TransportLayer& record) {
    const auto& spot = record.dataAs<transportdata::FeltControllerData>();
    auto& pile = pileAt(spot.betTypeId, spot.betId);
    stopToolTip();
    toolTimer_->stop();
    removeToolTip();
    // A pile whose chips are all still in flight has no chip of its own: the burst shows the one
    // flying to it last, or nothing.
    std::int32_t top = pile.chipValues().empty() ? 0 : pile.chipValues().back();
    if (top <= 0) {
        // Walks from the newest bet back to the oldest and stops at the first chip whose value is
        // found. The animation offers only its bitmap, so the value is found by looking for the
        // same bitmap object among the chip pictures.
        for (auto flying = flying_.rbegin(); flying != flying_.rend() && top <= 0; ++flying) {
            if ((*flying)->targetChipPile() == &pile && (*flying)->targetChip()) {
                const auto& shown = (*flying)->targetChip()->bitmapData();
                for (const auto& [value, image] : *chipCache_->chipGraphics()) {
                    if (image == shown) {
                        top = value;
                    }
                }
            }
        }
    }
    // Chips still flying to the pile are dropped with it, so that the spot the logic cleared stays empty.
    if (pile.enqueuedValue() > 0) {
        // The pile has to be an IGridRenderer as well; for one that is not, the reference cast
        // throws std::bad_cast.
        dynamic_cast<rendering::IGridRenderer&>(pile).clearInvalidate();
        playChipSound();
    }
    const auto picture = chipCache_->chipGraphics()->find(top);
    // With no chip found, top is still 0, and chip values start at 100. The pile has been cleared
    // by then, so only the burst is left out, and nothing has been taken from the pools yet.
    if (picture == chipCache_->chipGraphics()->end() || !picture->second) {
        return;
    }
    auto& pools = PoolManager::instance();
    const auto point = pools.takePoint();
    *point = {pile.x(), pile.y()};
    const auto chip = pools.takeBitmap();
    chip->setBitmapData(picture->second);
    chip->setSmoothing(true);
    // A pooled bitmap may still carry the scale of its last use. ChipClearAnimation::init()
    // derives its target from the chip's current width, so the scale has to be 1 before that.
    chip->setScaleX(1);
    chip->setScaleY(1);
    animationLayer_->addChild(chip);
    point->x -= chip->width() / 2;
    point->y -= chip->height() / 2;
    // Unlike bet animations, a burst is not pooled; just its chip and its start point are.
    const auto burst = std::make_shared<animation::ChipClearAnimation>();
    animationConnections_.add(
        burst->connect(events::ChipAnimationEvent::COMPLETE, this, &ChipController::clearAnimationComplete));
    burst->init(chip, top, point, &pile, pile.chipPileHeight(), CLEAR_BURST, 0);
    bursting_.push_back(burst);
    burst->play();
}

void ChipController::clearAnimationComplete(platform::events::Event& event) {
    auto* done = dynamic_cast<animation::ChipClearAnimation*>(event.target());
    const auto found =
        std::find_if(bursting_.begin(), bursting_.end(), [done](const auto& a) { return a.get() == done; });
    if (found == bursting_.end()) {
        return;
    }
    // The chip leaves the layer with the next completed render or felt clear. It is fetched before
    // the entry that leads to it is erased.
    gcStack_.push_back((*found)->targetChip());
    (*found)->removeEventListeners(this);
    bursting_.erase(found);
}

void ChipController::onClearFelt(TransportLayer& record) {
    feltCanvas_->clear();
    stopToolTip();
    toolTimer_->stop();
    removeToolTip();
    // Landed pictures are removed at once instead of after the next render, as the piles they
    // stand in for are cleared.
    drainLandedChips();
    // The message's flag says whether the clear is heard.
    if (record.dataAs<bool>()) {
        playChipSound();
    }
}

void ChipController::onDrawChipCollection(TransportLayer& record) {
    const auto& layout = record.dataAs<logic::BetLayout>().betLayout;
    for (std::size_t g = 0; g < layout.size(); ++g) {
        for (std::size_t s = 0; s < layout[g].size(); ++s) {
            // The indices are bet type id and bet id. Spots without a stake are skipped, not set
            // to zero, so a pile that already holds chips keeps them.
            if (layout[g][s] > 0) {
                pileAt(static_cast<std::int32_t>(g), static_cast<std::int32_t>(s)).setChipValue(layout[g][s]);
            }
        }
    }
    // One redraw and one sound serve the whole layout, however many piles were set.
    feltCanvas_->redrawGrid();
    playChipSound();
}

void ChipController::onStartWinAnimation(TransportLayer& record) {
    const std::int32_t number = record.dataAs<std::int32_t>();
    // The winning number serves as the spot index within group 2.
    const auto& pile = pileAt(2, number);
    dauber_->setScaleX(DAUBER_SCALE);
    dauber_->setScaleY(DAUBER_SCALE);
    // Centred after scaling: 100 px at 0.6 is 60, so the corner lies 30 px from the pile's point.
    dauber_->setX(pile.x() - dauber_->width() / 2);
    dauber_->setY(pile.y() - dauber_->height() / 2);
    dauber_->setAlpha(0);
    // Added to the content and not to the animation layer, which puts the marker above both
    // layers.
    chipLayer_->content()->addChild(dauber_);
    platform::tween::TweenOptions options;
    options.onComplete = [this] { dauberAnimationComplete(); };
    tweenConnections_.add(platform::tween::connectionOf(
        TweenEngine::instance().to(dauber_.get(), DAUBER_FADE, {ValueProperty::alpha(dauber_, 1)}, options)));
}

// The chips go as soon as the marker is fully visible, while the marker stays for another second.
// From the start of the win animation to its completion message that makes 1.5 s plus 1 s.
void ChipController::dauberAnimationComplete() {
    clearTimer_->reset();
    clearTimer_->start();
    feltCanvas_->clear();
}

void ChipController::removeChips() {
    detach(dauber_);
    publish(SERVICE_WIN_ANIMATION_COMPLETE);
}

void ChipController::attachFrameHandler() {
    // START_STATE and NEW_ROUND_STATE both ask for the handler; the empty test keeps a second
    // request from rendering the canvas twice per frame. Before set-up there is no canvas and
    // nothing is attached.
    if (feltCanvas_ && frameConnections_.empty()) {
        frameConnections_.add(
            feltCanvas_->connect(platform::events::Event::ENTER_FRAME, this, &ChipController::update));
    }
}

void ChipController::detachFrameHandler() noexcept {
    frameConnections_.clear();
}

void ChipController::onStateChange(TransportLayer& record) {
    switch (record.dataAs<std::int32_t>()) {
        case logic::GameState::START_STATE:
        case logic::GameState::NEW_ROUND_STATE:
            attachFrameHandler();
            break;
        case logic::GameState::SPIN_STATE:
            // Rendering stops before the layers come off the felt, and it stays off through the
            // win until the next round starts.
            detachFrameHandler();
            detach(chipPileLayer_);
            detach(animationLayer_);
            if (chipLayer_) {
                chipLayer_->zoomOut();
            }
            break;
        case logic::GameState::WIN_STATE:
            // The pile layer goes back first, so the animation layer is on top again as in
            // initView(). A layer that still has a parent is not moved.
            if (chipLayer_ && chipPileLayer_ && !chipPileLayer_->parent()) {
                chipLayer_->content()->addChild(chipPileLayer_);
            }
            if (chipLayer_ && animationLayer_ && !animationLayer_->parent()) {
                chipLayer_->content()->addChild(animationLayer_);
            }
            break;
        default:
            break;
    }
}

void ChipController::onZoomInStart(platform::events::Event&) {
    // Smoothing stays off from the start of a zoom-in until the zoom-out has completed.
    feltCanvas_->setSmoothing(false);
}

void ChipController::onZoomOutComplete(platform::events::Event&) {
    feltCanvas_->setSmoothing(true);
}

void ChipController::returnEverything() noexcept {
    // The chips in flight never land once the tweens are stopped: their pictures and animations go
    // back here, so that the pools' own teardown finds nothing out.
    auto& pools = PoolManager::instance();
    for (const auto& animation : flying_) {
        animation->stop();
        animation->removeEventListeners(this);
        if (animation->targetChip()) {
            gcStack_.push_back(animation->targetChip());
        }
        // Caught for each animation, so one that the pool refuses does not keep the others from
        // going back.
        try {
            pools.returnAnimation(animation);
        } catch (...) {
        }
    }
    flying_.clear();
    // Only the chip of a burst belongs to a pool; the burst itself ends with the list.
    for (const auto& burst : bursting_) {
        burst->stop();
        burst->removeEventListeners(this);
        if (burst->targetChip()) {
            gcStack_.push_back(burst->targetChip());
        }
    }
    bursting_.clear();
    try {
        drainLandedChips();
    } catch (...) {
    }
}

void ChipController::dispose() {
    Publisher::dispose();
    viewConnections_.clear();
    // The win marker's fade is kept in the same list as the bubble's, so this stops both.
    stopToolTip();
    detachFrameHandler();
    // Cut before the flights are stopped, so no completion handler changes flying_ or bursting_
    // while returnEverything() walks them.
    animationConnections_.clear();
    // If the pools have been torn down first, there is nothing to give the chips back to.
    if (PoolManager::exists()) {
        returnEverything();
    }
    detach(chipPileLayer_);
    detach(animationLayer_);
    detach(dauber_);
    // The tests for null from here on let a controller be disposed whose set-up never took place.
    if (clearTimer_) {
        clearTimer_->stop();
        clearTimer_.reset();
    }
    if (toolTimer_) {
        toolTimer_->stop();
        toolTimer_.reset();
    }
    if (chipLayer_) {
        chipLayer_->dispose();
    }
    if (toolTip_) {
        toolTip_->dispose();
    }
    if (feltCanvas_) {
        feltCanvas_->dispose();
    }
    if (chipCache_) {
        chipCache_->dispose();
    }
    // This picture was made by the controller itself, so it is released here; the chip bitmaps are
    // released by AssetManager::dispose().
    if (dauber_ && dauber_->bitmapData()) {
        dauber_->bitmapData()->dispose();
    }
}

}  // namespace brx::corvid::games::roulette::chips
