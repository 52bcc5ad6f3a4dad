/*
 * Runs the flight of a placed chip and the burst of a cleared one on a clock that the tests move
 * by hand. An animation is given a chip, a start point from the pool and a target pile by init,
 * starts on play, and reports COMPLETE once its tween ends. The fixture resets the process-wide
 * clock and tween engine and makes the pools, since these are shared between tests. Durations are
 * given to init in seconds, while the clock advances in milliseconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ChipArtFixture.hpp"
#include "games/roulette/animation/ChipBetAnimation.hpp"
#include "games/roulette/animation/ChipClearAnimation.hpp"
#include "games/roulette/events/ChipAnimationEvent.hpp"
#include "games/roulette/pooling/PoolManager.hpp"
#include "games/roulette/rendering/ChipPileRenderer.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "support/ErrorText.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::roulette::animation::ChipAnimationBase;
using brx::corvid::games::roulette::animation::ChipBetAnimation;
using brx::corvid::games::roulette::animation::ChipClearAnimation;
using brx::corvid::games::roulette::events::ChipAnimationEvent;
using brx::corvid::games::roulette::pooling::PoolManager;
using brx::corvid::games::roulette::rendering::ChipPileRenderer;
using platform::display::Bitmap;
using platform::display::Point;
using platform::time::Clock;
using platform::tween::TweenEngine;

// Chip animations on the process clock and tween engine, with the pools made.
class ChipAnimationTest : public ::testing::Test {
protected:
    ChipAnimationTest() {
        Clock::instance().reset();
        TweenEngine::instance().reset();
        Clock::instance().setFrameRate(100);
        PoolManager::instance().createPools();
        pile.setX(300);
        pile.setY(400);
        // The half pixel shows whether a landing position gets rounded.
        other.setX(500.5);
        other.setY(200);
    }
    ~ChipAnimationTest() override {
        // Tweens are stopped first, so that none is still running when the pools are disposed of.
        TweenEngine::instance().killAll();
        PoolManager::dispose();
        Clock::instance().reset();
    }

    std::shared_ptr<Bitmap> chip(int width = 56, int height = 56) {
        auto made = Bitmap::create(std::make_shared<BitmapData>(width, height, true, 0xFFFF0000));
        return made;
    }

    // The point has to come from the pool because init hands it back there; one made elsewhere
    // makes init throw.
    std::shared_ptr<Point> startAt(double x, double y) {
        auto point = PoolManager::instance().takePoint();
        *point = {x, y};
        return point;
    }

    void listen(ChipAnimationBase& animation) {
        animation.addEventListener(ChipAnimationEvent::COMPLETE, [this](platform::events::Event& event) {
            // The address is kept for comparison alone and is not dereferenced.
            ended.push_back(event.target());
        });
    }

    ChipArt art;
    std::shared_ptr<BitmapData> felt = std::make_shared<BitmapData>(800, 600, false, 0xFF0B6B2E);
    ChipPileRenderer pile{felt, 2, art.rect(), art.chipSet, art.images, nullptr};
    ChipPileRenderer other{felt, 2, art.rect(), art.chipSet, art.images, nullptr};
    std::vector<const void*> ended;
};

TEST_F(ChipAnimationTest, ABetChipShrinksOntoTheTopOfItsFuturePile) {
    const auto animation = PoolManager::instance().takeAnimation();
    const auto flying = chip();
    flying->setScaleX(2.5);
    flying->setScaleY(2.5);
    listen(*animation);
    // Counted before startAt takes its point, so the count is equal again if init has returned it.
    const auto freeBefore = PoolManager::instance().pointPool()->freeCount();
    animation->init(flying, 500, startAt(230, 330), &pile, 60, 0.2, 0);
    EXPECT_EQ(PoolManager::instance().pointPool()->freeCount(), freeBefore) << "the start point went back";
    EXPECT_EQ(flying->x(), 230);
    EXPECT_EQ(flying->y(), 330);
    animation->play();
    Clock::instance().advance(100);
    // Halfway through 0.2 s the scale is midway from 2.5 to 1, and x is midway from 230 to 272,
    // which is 251.
    EXPECT_NEAR(flying->scaleX(), 1.75, 1e-9) << "linear";
    EXPECT_NEAR(flying->x(), (230 + 272) / 2.0, 1e-9);
    Clock::instance().advance(100);
    EXPECT_EQ(flying->scaleX(), 1);
    EXPECT_EQ(flying->scaleY(), 1);
    EXPECT_EQ(flying->x(), 300 - 28);
    // The anchor is at 400, the pile height passed to init is 60 and half a chip is 28, so the
    // chip ends at 368. Horizontally it is centred on the anchor.
    EXPECT_EQ(flying->y(), 400 - 60 + 28);
    EXPECT_EQ(ended, (std::vector<const void*>{animation.get()}));
    EXPECT_EQ(animation->targetChip(), flying);
    EXPECT_EQ(animation->targetChipPile(), &pile);
    EXPECT_DOUBLE_EQ(animation->time(), 0.2);

    // Used again for another pile, it lands there.
    const auto second = chip();
    animation->init(second, 100, startAt(0, 0), &other, 56, 0.2, 0);
    animation->play();
    Clock::instance().advance(200);
    EXPECT_EQ(second->x(), 500.5 - 28);
    EXPECT_EQ(second->y(), 200 - 56 + 28);
    // The listener was added once and still hears the second run, so reusing an animation does not
    // drop its listeners.
    EXPECT_EQ(ended.size(), 2u);
    PoolManager::instance().returnAnimation(animation);
}

TEST_F(ChipAnimationTest, ADelayKeepsTheChipWhereItStarts) {
    const auto animation = std::make_shared<ChipBetAnimation>();
    const auto flying = chip();
    flying->setScaleX(2.5);
    animation->init(flying, 500, startAt(10, 20), &pile, 56, 0.2, 0.1);
    animation->play();
    Clock::instance().advance(90);
    EXPECT_EQ(flying->x(), 10);
    EXPECT_EQ(flying->scaleX(), 2.5);
    // 90 + 210 = 300 ms, exactly the delay of 100 plus the flight of 200.
    Clock::instance().advance(210);
    EXPECT_NEAR(flying->x(), 272, 1e-9);
}

TEST_F(ChipAnimationTest, AStartPointFromElsewhereFailsAfterTheChipIsPlaced) {
    ChipBetAnimation animation;
    const auto flying = chip();
    EXPECT_EQ(test_support::errorText([&] {
                  animation.init(flying, 500, std::make_shared<Point>(Point{7, 8}), &pile, 56, 0.2, 0);
              }),
              "The object did not originate from this pool.");
    // The chip had already been moved to the point when the pool refused it, so a failed init is
    // not without effect.
    EXPECT_EQ(flying->x(), 7);
}

TEST_F(ChipAnimationTest, AClearedChipGrowsFourTimesAndFadesAroundTheAnchor) {
    struct Case {
        int width;
        int height;
        double centreAboveAnchor;
    };
    // At scale 4 a 56 px wide chip measures 224, and both axes are shifted by half of that, 112. A
    // chip 40 high grows to 160: its top ends at 400 - 112 = 288 and its centre at 288 + 80 = 368,
    // which is 32 above the anchor.
    for (const auto& c : {Case{56, 56, 0}, Case{56, 40, 32}}) {
        const auto animation = std::make_shared<ChipClearAnimation>();
        listen(*animation);
        const auto bursting = chip(c.width, c.height);
        animation->init(bursting, 100, startAt(300 - c.width / 2.0, 400 - c.height / 2.0), &pile, 0, 0.35, 0);
        animation->play();
        Clock::instance().advance(350);
        EXPECT_EQ(bursting->scaleX(), 4);
        EXPECT_EQ(bursting->alpha(), 0);
        EXPECT_EQ(bursting->x() + bursting->width() / 2, 300);
        EXPECT_EQ(400 - (bursting->y() + bursting->height() / 2), c.centreAboveAnchor)
            << "the width serves both axes";
        EXPECT_EQ(ended.back(), animation.get());
    }
}

// Cleanup that hangs on COMPLETE does not run when a tween is killed, so whoever kills tweens must
// release the chips another way.
TEST_F(ChipAnimationTest, ATweenStoppedFromOutsideNeverCompletes) {
    const auto animation = std::make_shared<ChipBetAnimation>();
    listen(*animation);
    animation->init(chip(), 500, startAt(0, 0), &pile, 56, 0.2, 0);
    animation->play();
    Clock::instance().advance(100);
    TweenEngine::instance().killAll();
    Clock::instance().advance(200);
    EXPECT_TRUE(ended.empty());
}

}  // namespace
}  // namespace roulette_test
