/*
 * Plays the wheel's part of a spin: it fades the scene in, loops wheel and ball until the result
 * is there, plays a recorded run, lights the winning spots, settles and fades out. The view is
 * built once, after both the felt configuration and the layers have been announced. From
 * onStartSpin() on, each stage starts the next through a tween's callback or a timed call.
 * onSpinPacket() runs beside that chain and only chooses currentPath_, which the stages from
 * startPath() to settle() read. Services published along the way tell subscribers how far the spin
 * has come.
 */
#include "games/roulette/wheel/WheelController.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/assets/AssetManager.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/felt/FeltHitArea.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/service/ResponseServer.hpp"
#include "games/roulette/util/MathUtil.hpp"
#include "games/roulette/util/TimeManager.hpp"
#include "platform/host/ApiSoundEvent.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/CirclePath.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/tween/ValueProperty.hpp"

namespace brx::corvid::games::roulette::wheel {

using framework::CorvidReference;
using framework::Diplomat;
using framework::StageReference;
using logic::RouletteLogic;
using platform::display::Bitmap;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Matrix;
using platform::display::Point;
using platform::display::Sprite;
using platform::tween::CirclePath;
using platform::tween::Ease;
using platform::tween::Timeline;
using platform::tween::Tween;
using platform::tween::TweenEngine;
using platform::tween::TweenOptions;
using platform::tween::ValueProperty;

namespace {

// One turn at WHEEL_DPS, and the settle's half turn slowed by half again.
constexpr double WHEEL_TURN_SECONDS = 3.0 / 359.0 * 360.0;
constexpr double SETTLE_SECONDS = 180.0 / WheelController::WHEEL_DPS * 1.55;
constexpr double FELT_SCALE = 0.585;
constexpr double FELT_X = 764;
constexpr double FELT_Y = 6;

TweenOptions eased(Ease ease, platform::tween::Animation::Callback onComplete = {}) {
    TweenOptions options;
    options.ease = std::move(ease);
    options.onComplete = std::move(onComplete);
    return options;
}

TweenOptions finishing(platform::tween::Animation::Callback onComplete) {
    TweenOptions options;
    options.onComplete = std::move(onComplete);
    return options;
}

// The miniature felt: scaled, turned a quarter clockwise, put at the right of the overlay.
Matrix miniatureFelt() {
    // The felt's point (100, 0) lands at (764, 64.5) and (0, 100) at (705.5, 6): its x axis runs
    // down the overlay and its y axis to the left.
    return Matrix::createBox(FELT_SCALE, FELT_SCALE, std::numbers::pi / 2, FELT_X, FELT_Y);
}

std::shared_ptr<Bitmap> smoothed(std::shared_ptr<platform::display::BitmapData> data) {
    return Bitmap::create(std::move(data), platform::display::PixelSnapping::automatic, true);
}

platform::host::IApiSounds& sounds() {
    return CorvidReference::corvid().sounds();
}

// Accepts an empty pointer, because the animations exist only once a spin has reached their stage.
void kill(const std::shared_ptr<platform::tween::Animation>& animation) {
    if (animation) {
        animation->kill();
    }
}

}  // namespace

WheelController::WheelController() : Publisher(PUBLISHER_NAME) {}

// Callbacks of these animations capture this, so they must not outlive the object. dispose()
// leaves the four pointers set, so after it they are killed a second time here.
WheelController::~WheelController() {
    kill(wheelLoop_);
    kill(ballLoop_);
    kill(settle_);
    kill(wheelTween_);
}

void WheelController::defineServices() {
    registerService(SERVICE_READY);
    registerService(SERVICE_TRANSITION_IN_COMPLETE);
    registerService(SERVICE_SPIN_COMPLETE);
    registerService(SERVICE_TRANSITION_OUT_COMPLETE);
    Diplomat::subscribe(this, &WheelController::onFeltHitArea, RouletteLogic::PUBLISHER_NAME,
                        RouletteLogic::SERVICE_CONFIG_FELT_HIT_AREA, 0);
    Diplomat::subscribe(this, &WheelController::onLayers, RouletteLogic::PUBLISHER_NAME,
                        RouletteLogic::SERVICE_LAYERS, 0);
    Diplomat::subscribe(this, &WheelController::onStartSpin, RouletteLogic::PUBLISHER_NAME,
                        RouletteLogic::SERVICE_START_SPIN, 0);
    Diplomat::subscribe(this, &WheelController::onSpinPacket, RouletteLogic::PUBLISHER_NAME,
                        RouletteLogic::SERVICE_SPIN_PACKET_RECEIVED, 0);
}

void WheelController::onFeltHitArea(TransportLayer& record) {
    // The section as the configuration lists it: the root's <felthitarea> children, the first used.
    const auto& sections = record.dataAs<std::vector<platform::xml::Node>>();
    feltHitArea_ = sections.empty() ? platform::xml::Node{} : sections.front();
    hasConfig_ = true;
    trySetup();
}

void WheelController::onLayers(TransportLayer&) {
    hasView_ = true;
    trySetup();
}

// Does its work on the second of the two announcements, whichever comes first. setup_ is set
// before the build, so later announcements neither rebuild the view nor publish again, and no
// second attempt follows if buildView() throws.
void WheelController::trySetup() {
    if (setup_ || !hasConfig_ || !hasView_) {
        return;
    }
    setup_ = true;
    buildView();
    publish(SERVICE_READY);
}

// Builds the whole scene detached from the stage; onStartSpin() adds groupContainer_ to the layer
// and onFadeOutComplete() takes it off again.
void WheelController::buildView() {
    pathManager_ = std::make_unique<PathManager>();
    wheelLayer_ = StageReference::getLevel(WHEEL_LAYER);
    if (!wheelLayer_) {
        throw std::runtime_error("ERROR: The wheel finds no stage layer [" + std::string(WHEEL_LAYER) + "].");
    }
    const double w = StageReference::stageWidth();
    const double h = StageReference::stageHeight();
    const double maxW = StageReference::maxWidth();
    const double maxH = StageReference::maxHeight();

    offsetContainer_ = std::make_shared<Sprite>();
    // Centres an 800 by 480 area in the smaller of stage and maximum size: a stage 1000 wide with
    // a maximum of 1200 gives x = 100.
    offsetContainer_->setX((std::min(maxW, w) - 800) / 2);
    offsetContainer_->setY((std::min(maxH, h) - 480) / 2);

    wheelBackGround_ = smoothed(assets::AssetManager::instance().wheelBackground());
    // The larger ratio makes the background cover the stage in both directions. A stage of 1600 by
    // 900 and a picture of 800 by 600 give max(2, 1.5) = 2. The scale sits on the layer, so
    // everything shown under it grows alike.
    const double scale =
        std::max(w / wheelBackGround_->bitmapData()->width(), h / wheelBackGround_->bitmapData()->height());
    wheelLayer_->setScaleX(scale);
    wheelLayer_->setScaleY(scale);

    innerWheel_ = smoothed(assets::AssetManager::moduleBitmap(INNER_WHEEL_SYMBOL));
    const double iw = innerWheel_->bitmapData()->width();
    const double ih = innerWheel_->bitmapData()->height();
    // Shifted by half its size, so that the container's origin is the middle of the wheel and a
    // rotation turns it in place.
    innerWheel_->setX(-iw / 2);
    innerWheel_->setY(-ih / 2);
    wheelContainer_ = std::make_shared<Sprite>();
    // The last term is 0 while the stage is at least as large as the maximum; a stage 1000 wide
    // with a maximum of 1200 moves the wheel by -100.
    wheelContainer_->setX(295 + iw / 2 + (w - std::max(maxW, w)) / 2);
    wheelContainer_->setY(214 + ih / 2 + (h - std::max(maxH, h)) / 2);

    ballContainer_ = std::make_shared<Sprite>();
    // This origin is the centre of the ball's orbits: the waiting circle, the recorded frames and
    // the settle all give the ball's place relative to it.
    ballContainer_->setX(240);
    ballContainer_->setY(239);
    displayFelt_ = std::make_shared<Sprite>();
    displayFelt_->setMatrix(miniatureFelt());

    // These calls must precede the assembly below, which adds the overlayLayer_ and ball_ that
    // they create.
    readMarkers();
    findHighlights();
    drawBall();
    dauber_ = smoothed(assets::AssetManager::moduleBitmap(DAUBER_SYMBOL));

    groupContainer_ = std::make_shared<Sprite>();
    // The order of adding is the drawing order: the wheel lies beneath the background, and the
    // overlay, the ball and the miniature felt lie above both.
    wheelContainer_->addChild(innerWheel_);
    groupContainer_->addChild(wheelContainer_);
    groupContainer_->addChild(wheelBackGround_);
    groupContainer_->addChild(offsetContainer_);
    offsetContainer_->addChild(overlayLayer_);
    offsetContainer_->addChild(ballContainer_);
    offsetContainer_->addChild(displayFelt_);
    ballContainer_->addChild(ball_);
    restBall();
}

// The k-th of a group's n rects is spot n - 1 - k; its marker is the rect's centre in whole units.
void WheelController::readMarkers() {
    const auto groups = felt::FeltHitArea::groups(feltHitArea_);
    // Bounded by both counts, so groups beyond the grid are ignored and missing ones leave their
    // markers empty.
    for (std::size_t g = 0; g < groups.size() && g < feltGrid_.size(); ++g) {
        const auto rects = groups[g].children("rect");
        const std::string_view name = felt::FeltHitArea::GROUP_ELEMENTS[g];
        auto& markers = feltGrid_[g];
        markers.assign(rects.size(), Point{});
        for (std::size_t k = 0; k < rects.size(); ++k) {
            const auto number = [&](std::string_view attribute) {
                // Attributes are truncated before the halving and the sum once more: x = 10.9 and
                // width = 25.4 give 10 + 12.5, hence 22.
                return std::trunc(felt::FeltHitArea::number(rects[k], attribute, name));
            };
            // Fills the list from its end: of three rects, the first becomes spot 2 and the last
            // spot 0.
            markers[rects.size() - 1 - k] = Point{std::trunc(number("x") + number("width") / 2),
                                                  std::trunc(number("y") + number("height") / 2)};
        }
    }
}

void WheelController::findHighlights() {
    overlayLayer_ = std::dynamic_pointer_cast<DisplayObjectContainer>(
        assets::AssetManager::moduleSymbol(HIGHLIGHT_SYMBOL));
    if (!overlayLayer_) {
        throw std::runtime_error("ERROR: The roulette's art symbol [" + std::string(HIGHLIGHT_SYMBOL) +
                                 "] is no container.");
    }
    overlayLayer_->setMatrix(miniatureFelt());
    overlayLayer_->setBlendMode(platform::display::BlendMode::overlay);
    for (int g = 0; g < HIGHLIGHT_GROUPS; ++g) {
        auto& list = allHighlights_[static_cast<std::size_t>(g)];
        const auto spots = constants::Constants::BET_GROUPS[static_cast<std::size_t>(g)];
        list.clear();
        for (std::int32_t spot = 0; spot < spots; ++spot) {
            // The child's name is made of the group's bet name and the spot. A missing child stops
            // the setup at once instead of leaving a gap, because the position in the list has to
            // equal the spot number that lightWinningSpots() uses.
            const std::string name = "highlight_" +
                                     std::string(config::BetConfig::BET_NAMES[static_cast<std::size_t>(g)]) +
                                     "_" + std::to_string(spot);
            auto child = overlayLayer_->getChildByName(name);
            if (!child) {
                throw std::runtime_error("ERROR: The roulette's art symbol [" +
                                         std::string(HIGHLIGHT_SYMBOL) + "] has no child [" + name + "].");
            }
            // Both are needed: the alpha is where the later fade starts, and the visible flag
            // stays off until the spot wins.
            child->setAlpha(0);
            child->setVisible(false);
            list.push_back(std::move(child));
        }
    }
}

void WheelController::drawBall() {
    ball_ = std::make_shared<Sprite>();
    auto& graphics = ball_->graphics();
    // The 16 by 16 gradient box starts at -8, -8, so its centre falls on the circle's centre,
    // which is the sprite's origin. Moving the ball therefore moves its middle.
    graphics.beginGradientFill(platform::display::GradientType::radial, {0xFFFFFF, 0x999999}, {1, 1},
                               {100, 255}, Matrix::createGradientBox(16, 16, 0, -8, -8));
    graphics.drawCircle(0, 0, 8);
    graphics.endFill();
}

// Puts ball and wheel where a spin begins. It runs after the build and after each fade-out, so the
// waiting loops start from the same picture every time.
void WheelController::restBall() {
    const double angle = BALL_START_ANGLE * util::MathUtil::RAD_DEG;
    ball_->setX(BALL_START_RADIUS * std::cos(angle));
    ball_->setY(BALL_START_RADIUS * std::sin(angle));
    wheelContainer_->setRotation(0);
}

void WheelController::drawMarkers(const logic::Stakes& stakes) {
    auto& graphics = displayFelt_->graphics();
    // Removes the discs of the spin before. It also drops the line style, which is why that is set
    // after it.
    graphics.clear();
    graphics.lineStyle(1, 0xFFFFFF, 0.5);
    for (std::size_t g = 0; g < stakes.size(); ++g) {
        // Stops at the shorter of stakes and markers, so a stake on a spot without a configured
        // rect draws nothing.
        for (std::size_t k = 0; k < stakes[g].size() && k < feltGrid_[g].size(); ++k) {
            if (stakes[g][k] > 0) {
                const Point& marker = feltGrid_[g][k];
                graphics.beginFill(0x7FABBE, 1);
                graphics.drawCircle(marker.x - 2, marker.y - 5, 10);
                graphics.endFill();
            }
        }
    }
}

void WheelController::onStartSpin(TransportLayer& record) {
    // The flags of the previous run are cleared first, since endPath() returns at once while
    // pathEnded_ is set.
    pathComplete_ = false;
    pathEnded_ = false;
    drawMarkers(record.dataAs<logic::BetLayout>().betLayout);
    // Made transparent before it joins the layer, so the scene cannot flash up at full strength
    // ahead of the fade.
    groupContainer_->setAlpha(0);
    wheelLayer_->addChild(groupContainer_);
    // Forgets the previous result. The packet of this spin has to arrive after this point, or the
    // ball would keep circling.
    packetRecieved_ = false;
    prePacketLoops_ = 0;
    // spinCalls_ holds the connections of the spin's tweens and timed calls, so that dispose() can
    // end them together before their captured this goes away.
    spinCalls_.add(platform::tween::connectionOf(
        TweenEngine::instance().to(groupContainer_.get(), 1, {ValueProperty::alpha(groupContainer_, 1)},
                                   finishing([this] { onFadeInComplete(); }))));
}

void WheelController::onSpinPacket(TransportLayer& record) {
    const auto& result = record.dataAs<service::ResponseServer::ResultRecord>();
    // Only the winning number is taken, as the record itself is filled again by the next answer.
    // The pointer leads into the path manager and is set before the flag that lets onLoopEnd() use
    // it.
    currentPath_ = &pathManager_->getAvailablePathById(static_cast<std::int32_t>(result->winPos));
    packetRecieved_ = true;
}

void WheelController::onFadeInComplete() {
    publish(SERVICE_TRANSITION_IN_COMPLETE);
    auto& engine = TweenEngine::instance();
    platform::tween::Animation::Timing forever;
    // Repeats without end; startPath() kills both loops when the run takes over.
    forever.repeat = -1;
    wheelLoop_ = engine.timeline(forever);
    // A full turn at linear speed ends in the position it began in, so the repeat shows no jump or
    // change of pace.
    wheelLoop_->append(std::make_shared<Tween>(
        wheelContainer_.get(), WHEEL_TURN_SECONDS,
        Tween::Properties{ValueProperty::rotation(wheelContainer_, 360)}, eased(Ease::linear())));
    // One counter-clockwise turn of the waiting circle per loop, from and back to -137 degrees.
    forever.onRepeat = [this] { onLoopEnd(); };
    ballLoop_ = engine.timeline(forever);
    ballLoop_->append(std::make_shared<Tween>(
        ball_.get(), WheelPockets::WAIT_LOOP_SECONDS,
        Tween::Properties{CirclePath::make(ball_, {{0, 0},
                                                   BALL_START_RADIUS,
                                                   WheelPockets::WAIT_ANGLE,
                                                   WheelPockets::WAIT_ANGLE,
                                                   CirclePath::Direction::counterClockwise})},
        eased(Ease::linear())));
    sounds().play(ROLL_SOUND, SOUND_GROUP, 0, 2147483647, 0, 0);
    sounds().setChannelVolumeOverTime({std::string(ROLL_SOUND)}, SOUND_GROUP, 0, 100, 2000);
}

// The run is released only at the end of a loop, when the ball is back at the waiting angle. A
// result that arrives during the first loop still waits for the end of the second; one that
// arrives during the fourth starts the run when the fourth ends.
void WheelController::onLoopEnd() {
    ++prePacketLoops_;
    if (packetRecieved_ && prePacketLoops_ >= 2) {
        startPath();
    }
}

void WheelController::startPath() {
    sounds().setChannelVolumeOverTime({std::string(ROLL_SOUND)}, SOUND_GROUP, 100, 0, 1500);
    // Stops the roll sound once its volume has been ramped down. The listener ends its own
    // connection after one event, so a ramp in a later spin cannot trigger it and silence the new
    // roll.
    rampDone_ =
        sounds().connect(platform::host::ApiSoundEvent::VOLUMEOVERTIME, [this](platform::events::Event&) {
            sounds().stop(ROLL_SOUND, SOUND_GROUP);
            rampDone_.end();
        });
    // Both loops must be gone before the run begins, because they write the same rotation and
    // position as the code below.
    kill(wheelLoop_);
    kill(ballLoop_);
    const Path& path = *currentPath_;
    elapsedTime_ = 0;
    dataLength_ = path.totalFrames();
    // Whole milliseconds, so 2.5 s become 2500. Decoding refuses runs shorter than 1 ms, which
    // keeps this divisor of playFrame() above zero.
    pathTime_ = static_cast<std::int32_t>(path.time() * 1000);
    pos_ = 0;
    // Index 0 exists because a decoded run has at least one frame.
    ball_->setX(path.posx[0]);
    ball_->setY(path.posy[0]);
    // The wheel's tween also serves as the ball's clock: its updates play the frames, and its
    // completion ends the run if the frames have not done so.
    TweenOptions options = eased(Ease::linear(), [this] { onWheelTweenEnd(); });
    options.onUpdate = [this] { playFrame(); };
    wheelTween_ = TweenEngine::instance().to(
        wheelContainer_.get(), path.time(),
        {ValueProperty::rotation(wheelContainer_, path.time() * WHEEL_DPS)}, std::move(options));
    if (!path.sounds.empty()) {
        scheduleBounce(0);
    }
}

// No interpolation: the frame the played time falls in.
void WheelController::playFrame() {
    // Time is summed from the frame clock, not from the tween, so TimeManager::update() has to run
    // once per frame for the ball to move at the right speed.
    elapsedTime_ += util::TimeManager::elapsedTimeInMilliseconds();
    // For a run of 2000 ms and 100 frames, 500 ms give frame 25. From 2000 ms on the value is held
    // at 100, one past the last index, and that ends the run below.
    const double frame = std::min(static_cast<double>(elapsedTime_) / pathTime_ * dataLength_,
                                  static_cast<double>(dataLength_));
    const auto index = static_cast<std::int32_t>(frame);
    if (index < dataLength_) {
        pos_ = index;
        ball_->setX(currentPath_->posx[static_cast<std::size_t>(index)]);
        ball_->setY(currentPath_->posy[static_cast<std::size_t>(index)]);
        return;
    }
    // Set before the kill, so that onWheelTweenEnd() does nothing should it still be called.
    pathComplete_ = true;
    kill(wheelTween_);
    endPath();
}

void WheelController::onWheelTweenEnd() {
    // Covers a tween that completes before the summed frame time reaches the end of the run.
    if (!pathComplete_) {
        endPath();
    }
}

// Starts a chain in which each bounce schedules its successor when it fires, so one call is
// pending at a time. The stored values are gaps: 1.0 and 0.5 sound 1000 ms and 1500 ms after the
// start.
void WheelController::scheduleBounce(std::size_t index) {
    const double delay = std::round(currentPath_->sounds[index] * 1000);
    spinCalls_.add(platform::time::Clock::instance().connectLater(delay, [this, index] {
        if (index + 1 < currentPath_->sounds.size()) {
            scheduleBounce(index + 1);
        }
        // Picks one of three bounce sounds at random.
        sounds().play(BALL_SOUND_IDS[static_cast<std::size_t>(util::MathUtil::randRange(0, 2))], SOUND_GROUP);
    }));
}

void WheelController::endPath() {
    // Both playFrame() and onWheelTweenEnd() can lead here; the flag lets the winning display, the
    // settle and the sounds start once per spin.
    if (pathEnded_) {
        return;
    }
    pathEnded_ = true;
    const std::int32_t number = currentPath_->landId();
    lightWinningSpots(number);
    showDauber(number);
    settle();
    sounds().play("snd_" + std::to_string(number), SOUND_GROUP);
    // The number is captured by value, so the delayed call does not depend on currentPath_.
    spinCalls_.add(platform::time::Clock::instance().connectLater(1500, [number] {
        const std::int32_t colour = config::BetConfig::COLOR_LAYOUT[static_cast<std::size_t>(number)];
        if (colour == config::BetConfig::BLACK) {
            sounds().play("snd_black", SOUND_GROUP);
        } else if (colour == config::BetConfig::RED) {
            sounds().play("snd_red", SOUND_GROUP);
        }
    }));
}

void WheelController::lightWinningSpots(std::int32_t number) {
    for (std::size_t g = 0; g < allHighlights_.size(); ++g) {
        const auto& spots = config::BetConfig::ALL_NUMBERS[g];
        for (std::size_t k = 0; k < allHighlights_[g].size() && k < spots.size(); ++k) {
            // A spot wins when the numbers it covers include the result, so one number can light
            // spots in several groups.
            if (std::find(spots[k].begin(), spots[k].end(), number) == spots[k].end()) {
                continue;
            }
            const auto& highlight = allHighlights_[g][k];
            highlight->setVisible(true);
            highlight->setAlpha(0);
            highlightTweens_.add(platform::tween::connectionOf(TweenEngine::instance().to(
                highlight.get(), 0.5, {ValueProperty::alpha(highlight, 0.25)}, eased(Ease::quadOut()))));
        }
    }
}

// Upright on the screen, its box centred a little above and left of the number's marker.
void WheelController::showDauber(std::int32_t number) {
    // Group 2 is indexed directly by the winning number. at() throws std::out_of_range when the
    // configuration gave that group too few rects.
    const Point& marker = feltGrid_[2].at(static_cast<std::size_t>(number));
    dauber_->setAlpha(0);
    dauber_->setScaleX(0.38);
    dauber_->setScaleY(0.38);
    // Cancels the quarter turn that the miniature felt applies to its children.
    dauber_->setRotation(-90);
    // The turn swaps the sides: on the felt, the bitmap's height runs along x and its width along
    // y.
    const double shownWidth = dauber_->bitmapData()->height() * 0.38;
    const double shownHeight = dauber_->bitmapData()->width() * 0.38;
    dauber_->setX(marker.x - 4 - shownWidth / 2);
    // Turned by -90 degrees, the bitmap extends from its origin towards smaller y, hence the plus
    // sign. A 100 by 50 picture at marker (200, 80) gets x = 200 - 4 - 9.5 = 186.5 and y = 80 - 4
    // + 19 = 95.
    dauber_->setY(marker.y - 4 + shownHeight / 2);
    displayFelt_->addChild(dauber_);
    spinCalls_.add(platform::tween::connectionOf(
        TweenEngine::instance().to(dauber_.get(), 1, {ValueProperty::alpha(dauber_, 1)})));
}

// From the run's last frame, wheel and ball turn half a turn together.
void WheelController::settle() {
    const Point last{currentPath_->posx.back(), currentPath_->posy.back()};
    // The last frame is turned into a radius and an angle, so the circle starts exactly where the
    // ball stands. A last position of (0, 100) gives radius 100 and a path from 90 to 270 degrees.
    const double radius = util::MathUtil::distanceBetweenPoints({0, 0}, last);
    const double angle = util::MathUtil::angleBetweenPoints({0, 0}, last);
    platform::tween::Animation::Timing timing;
    timing.onComplete = [this] { onSettled(); };
    settle_ = TweenEngine::instance().timeline(timing);
    // Wheel and ball share start time, duration and ease, which keeps the ball in its pocket
    // during the turn. A change to one tween has to be made to the other as well.
    settle_->insert(
        std::make_shared<Tween>(wheelContainer_.get(), SETTLE_SECONDS,
                                Tween::Properties{ValueProperty::rotation(
                                    wheelContainer_, wheelContainer_->rotation() + WHEEL_SETTLE_ROTATION)},
                                eased(Ease::sineOut())),
        0);
    settle_->insert(std::make_shared<Tween>(
                        ball_.get(), SETTLE_SECONDS,
                        Tween::Properties{CirclePath::make(
                            ball_, {{0, 0}, radius, angle, angle + 180, CirclePath::Direction::clockwise})},
                        eased(Ease::sineOut())),
                    0);
}

void WheelController::onSettled() {
    // Announced as soon as the wheel rests. The scene then stays for 3 s and fades for 1 s, so the
    // end of the transition follows about 4 s later.
    publish(SERVICE_SPIN_COMPLETE);
    spinCalls_.add(platform::tween::connectionOf(TweenEngine::instance().delayedCall(3, [this] {
        spinCalls_.add(platform::tween::connectionOf(
            TweenEngine::instance().to(groupContainer_.get(), 1, {ValueProperty::alpha(groupContainer_, 0)},
                                       finishing([this] { onFadeOutComplete(); }))));
    })));
}

void WheelController::onFadeOutComplete() {
    // The dauber is a child of the felt only after showDauber() has run.
    if (dauber_->parent()) {
        displayFelt_->removeChild(dauber_);
    }
    // The reset happens while the group is fully transparent, so the jump back to the start is not
    // seen.
    restBall();
    hideWinHighlights();
    wheelLayer_->removeChild(groupContainer_);
    // Published last, so that a subscriber finds the scene reset and off the stage.
    publish(SERVICE_TRANSITION_OUT_COMPLETE);
}

void WheelController::hideWinHighlights() {
    // Goes through all spots instead of remembering the lit ones; for the others the fade runs
    // from 0 to 0 and changes nothing visible.
    for (const auto& group : allHighlights_) {
        for (const auto& highlight : group) {
            // The callback holds the node weakly, so it does not keep a highlight alive by itself
            // and does nothing once the node is gone.
            std::weak_ptr<DisplayObject> weak = highlight;
            highlightTweens_.add(platform::tween::connectionOf(TweenEngine::instance().to(
                highlight.get(), 0.75, {ValueProperty::alpha(highlight, 0)}, eased(Ease::quadOut(), [weak] {
                    if (const auto node = weak.lock()) {
                        node->setVisible(false);
                        node->setAlpha(0);
                    }
                }))));
        }
    }
}

// Works in three stages: first it ends whatever could still call back into the object, then it
// takes the display tree apart, and last it drops the pointers. The null checks let it run before
// the view was built.
void WheelController::dispose() {
    Publisher::dispose();
    kill(wheelLoop_);
    kill(ballLoop_);
    kill(settle_);
    kill(wheelTween_);
    rampDone_.end();
    // Ends pending bounces and fades, which would otherwise reach for currentPath_ and the
    // containers released below.
    spinCalls_.clear();
    highlightTweens_.clear();
    for (auto& markers : feltGrid_) {
        markers.clear();
    }
    if (innerWheel_ && innerWheel_->bitmapData()) {
        innerWheel_->bitmapData()->dispose();
    }
    if (ball_) {
        ball_->graphics().clear();
    }
    if (displayFelt_) {
        displayFelt_->graphics().clear();
        if (dauber_ && dauber_->parent()) {
            displayFelt_->removeChild(dauber_);
        }
    }
    if (overlayLayer_) {
        overlayLayer_->removeChildren();
    }
    for (auto& list : allHighlights_) {
        list.clear();
    }
    // buildView() creates this container after the others used here, so its presence shows that
    // they exist too.
    if (groupContainer_) {
        wheelContainer_->removeChildren();
        ballContainer_->removeChildren();
        offsetContainer_->removeChildren();
        groupContainer_->removeChild(wheelBackGround_);
        groupContainer_->removeChild(wheelContainer_);
        groupContainer_->removeChild(offsetContainer_);
    }
    if (dauber_ && dauber_->bitmapData()) {
        dauber_->bitmapData()->dispose();
    }
    if (pathManager_) {
        pathManager_->dispose();
    }
    // Points into the path manager's runs, so it is cleared before the manager is released.
    currentPath_ = nullptr;
    pathManager_.reset();
    wheelContainer_.reset();
    innerWheel_.reset();
    wheelBackGround_.reset();
    offsetContainer_.reset();
    overlayLayer_.reset();
    ballContainer_.reset();
    ball_.reset();
    displayFelt_.reset();
    dauber_.reset();
    groupContainer_.reset();
    wheelLayer_.reset();
}

}  // namespace brx::corvid::games::roulette::wheel
