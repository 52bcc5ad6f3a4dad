/*
 * Exercises a growable object pool with numbered integers, then the singleton factories and the
 * manager that keeps one pool each of points, bitmaps and chip animations. Since an integer tells
 * when it was made, the order of the objects handed out shows how the free list is kept. Failures
 * are compared by their exact text, caught through errorText. The factories and the manager
 * outlive a single test, so the tests that create them dispose of them again, and disposal works
 * only when no object is still out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/roulette/pooling/BitmapFactory.hpp"
#include "games/roulette/pooling/ChipBetAnimationFactory.hpp"
#include "games/roulette/pooling/PointFactory.hpp"
#include "games/roulette/pooling/PoolManager.hpp"
#include "games/roulette/pooling/VectorPool.hpp"
#include "support/ErrorText.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::roulette::pooling::BitmapFactory;
using brx::corvid::games::roulette::pooling::ChipBetAnimationFactory;
using brx::corvid::games::roulette::pooling::IPoolFactory;
using brx::corvid::games::roulette::pooling::PointFactory;
using brx::corvid::games::roulette::pooling::PoolManager;
using brx::corvid::games::roulette::pooling::VectorPool;
using test_support::errorText;

// Numbers the objects in the order they are made.
struct Counter : IPoolFactory<int> {
    // The count goes up after its value is used, so the first object holds 0 and an object's value
    // is the number made before it.
    std::shared_ptr<int> create() override { return std::make_shared<int>(made++); }
    int made = 0;
};

// One comparable snapshot of a pool's four numbers, so that a check also catches a change in a
// number the test did not have in mind.
struct Counts {
    std::int32_t current, max, usage, free;
    friend bool operator==(const Counts&, const Counts&) = default;
};

Counts counts(const VectorPool<int>& pool) {
    return {pool.currentSize(), pool.maxSize(), pool.usageCount(), pool.freeCount()};
}

TEST(VectorPoolTest, APoolDoublesWhenItRunsDryUpToItsMaximum) {
    const auto factory = std::make_shared<Counter>();
    VectorPool<int> pool(factory, 10, 50);
    std::vector<std::shared_ptr<int>> out;
    // Pairs of objects out and the size expected then. Ten fit the initial size, the 11th take
    // doubles it to 20 and the 21st to 40; the 41st would make 80 but is held to the maximum of
    // 50.
    const std::vector<std::pair<int, std::int32_t>> sizeAfterTaking = {
        {10, 10}, {11, 20}, {21, 40}, {41, 50}, {50, 50}};
    for (const auto& [taken, size] : sizeAfterTaking) {
        // Nothing is given back between the steps, so each one takes only the difference: 10, then
        // 1, 10, 20 and 9 more.
        while (static_cast<int>(out.size()) < taken) {
            out.push_back(pool.takeObj());
        }
        EXPECT_EQ(pool.currentSize(), size) << taken << " out";
    }
    // This is the 51st take, with the pool at its maximum. The counts checked next show that the
    // failed take changed nothing.
    EXPECT_EQ(errorText([&] { pool.takeObj(); }), "Pool has been exhausted.");
    EXPECT_EQ(counts(pool), (Counts{50, 50, 50, 0}));

    // Growth is by doubling only, so a pool that starts empty can never grow, although its maximum
    // of 50 is far off.
    VectorPool<int> empty(std::make_shared<Counter>(), 0, 50);
    EXPECT_EQ(errorText([&] { empty.takeObj(); }), "Pool has been exhausted.") << "doubling 0 gives 0";
    VectorPool<int> full(std::make_shared<Counter>(), 5, 2);
    EXPECT_EQ(full.maxSize(), 5) << "a maximum below the initial size is raised to it";
}

// The free list is first in, first out: object 0 goes back behind 1 to 9 and is the last to come
// out again.
TEST(VectorPoolTest, AnObjectGivenBackWaitsBehindEveryOtherFreeOne) {
    VectorPool<int> pool(std::make_shared<Counter>(), 10, 50);
    const auto first = pool.takeObj();
    EXPECT_EQ(*first, 0);
    pool.returnObj(first);
    std::vector<int> order;
    // Exactly ten takes drain the pool without making it grow; an eleventh would bring a new
    // object, 10, into the order.
    for (int k = 0; k < 10; ++k) {
        order.push_back(*pool.takeObj());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
}

TEST(VectorPoolTest, MisuseFailsWithItsFixedText) {
    VectorPool<int> idle;
    EXPECT_EQ(counts(idle), (Counts{0, 0, 0, 0}));
    EXPECT_EQ(errorText([&] { idle.takeObj(); }), "Pool has not been initialized.");
    EXPECT_EQ(errorText([&] { idle.returnObj(std::make_shared<int>(1)); }), "Pool has not been initialized.");
    // A refused init leaves the pool uninitialised, which is why the proper init right after it
    // succeeds.
    EXPECT_EQ(errorText([&] { idle.init(nullptr, 3); }), "Invalid factory object.");
    idle.init(std::make_shared<Counter>(), 3);
    EXPECT_EQ(errorText([&] { idle.init(std::make_shared<Counter>(), 3); }),
              "Pool already been initialized.");
    // The stranger holds 1, a value the pool's own numbering uses too, so origin has to be judged
    // by the object's identity and not by its value.
    EXPECT_EQ(errorText([&] { idle.returnObj(std::make_shared<int>(1)); }),
              "The object did not originate from this pool.");
    EXPECT_FALSE(idle.createdObj(nullptr));
}

TEST(VectorPoolTest, ASecondReturnIsRefusedNamingThePoolAndLeavesTheFreeListAlone) {
    // The maximum equals the initial size, so the pool cannot grow. Were the second return to list
    // object 0 twice, a fourth take would succeed instead of failing.
    VectorPool<int> pool(std::make_shared<Counter>(), 3, 3, "_pointPool");
    const auto a = pool.takeObj();
    pool.returnObj(a);
    EXPECT_EQ(errorText([&] { pool.returnObj(a); }), "The object is already free in the pool _pointPool.");
    EXPECT_EQ(pool.freeCount(), 3);
    std::vector<int> order;
    for (int k = 0; k < 3; ++k) {
        order.push_back(*pool.takeObj());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0})) << "handed out once";
    EXPECT_EQ(errorText([&] { pool.takeObj(); }), "Pool has been exhausted.");
}

TEST(VectorPoolTest, ResetRefusesWhileObjectsAreOutAndLeavesThePoolUsable) {
    VectorPool<int> pool(std::make_shared<Counter>(), 2, 4);
    const auto out = pool.takeObj();
    // The refusal comes before anything is released: the counts stay at one out and one free, and
    // the object can still be given back.
    EXPECT_EQ(errorText([&] { pool.reset(); }), "VectorPool.subReset() Usage count = 1");
    EXPECT_EQ(counts(pool), (Counts{2, 4, 1, 1}));
    pool.returnObj(out);
    // With nothing out, disposal clears the pool to its uninitialised state, the only one from
    // which init is accepted.
    pool.dispose();
    EXPECT_EQ(counts(pool), (Counts{0, 0, 0, 0}));
    pool.init(std::make_shared<Counter>(), 1);
    EXPECT_EQ(pool.currentSize(), 1) << "initialised anew";
}

TEST(PoolSingletonTest, SingletonsAreMadeOnlyThroughInstance) {
    // The constructors can be called, so the refusal happens at run time, as an exception with a
    // text naming the class.
    EXPECT_EQ(errorText([] { std::make_shared<PointFactory>(); }),
              "Error: Instantiation failed: Use PointFactory.instance instead of new.");
    EXPECT_EQ(errorText([] { std::make_shared<BitmapFactory>(); }),
              "Error: Instantiation failed: Use BitmapFactory.instance instead of new.");
    EXPECT_EQ(errorText([] { std::make_shared<ChipBetAnimationFactory>(); }),
              "Error: Instantiation failed: Use ChipBetAnimationFactory.instance instead of new.");
    EXPECT_EQ(errorText([] { PoolManager manager; }),
              "Error: Instantiation failed: Use PoolManager.instance instead of new.");
    // Only the address is kept, to compare two calls of instance(). It is not compared after
    // dispose(), when a new object might get the same address.
    const auto* first = PointFactory::instance().get();
    EXPECT_EQ(PointFactory::instance().get(), first);
    PointFactory::dispose();
    EXPECT_FALSE(PointFactory::exists());
    EXPECT_NE(PointFactory::instance(), nullptr) << "made again on first use";
    PointFactory::dispose();
}

// Gives each test a manager with its pools made, and takes it down afterwards so that the next
// test starts without one.
class PoolManagerTest : public ::testing::Test {
protected:
    PoolManagerTest() { PoolManager::instance().createPools(); }
    ~PoolManagerTest() override {
        try {
            // dispose() throws while a pool has objects out, as after a test that stopped early.
            // An exception leaving a destructor would end the whole test run, so it is swallowed
            // here.
            PoolManager::dispose();
        } catch (...) {
        }
    }
};

TEST_F(PoolManagerTest, ObjectsComeBackAsNewWhereTheyMove) {
    auto& pools = PoolManager::instance();
    EXPECT_EQ(pools.pointPool()->currentSize(), 10);
    EXPECT_EQ(pools.bitmapPool()->currentSize(), 10);
    EXPECT_EQ(pools.animationPool()->currentSize(), 10);
    const auto point = pools.takePoint();
    *point = {12, 34};
    // The test keeps its own pointer to the returned object, which lets it see what the return did
    // to it.
    pools.returnPoint(point);
    EXPECT_EQ(*point, (platform::display::Point{0, 0}));
    const auto bitmap = pools.takeBitmap();
    bitmap->setBitmapData(std::make_shared<platform::display::BitmapData>(4, 4));
    bitmap->setX(5);
    bitmap->setY(6);
    bitmap->setScaleX(2.5);
    bitmap->setAlpha(0.5);
    pools.returnBitmap(bitmap);
    EXPECT_EQ(bitmap->bitmapData(), nullptr);
    EXPECT_EQ(bitmap->x(), 0);
    EXPECT_EQ(bitmap->y(), 0);
    EXPECT_EQ(bitmap->scaleX(), 2.5) << "scale and alpha are the taker's to set";
    EXPECT_EQ(bitmap->alpha(), 0.5);
}

// Pools go in the order point, bitmap, animation, and the first refusal ends the disposal half
// way. Calling dispose() again once the bitmap is back must cope with the point pool that is
// already gone.
TEST_F(PoolManagerTest, DisposalStopsAtAPoolWithObjectsOut) {
    auto& pools = PoolManager::instance();
    const auto bitmap = pools.takeBitmap();
    EXPECT_EQ(errorText([] { PoolManager::dispose(); }), "VectorPool.subReset() Usage count = 1");
    ASSERT_TRUE(PoolManager::exists()) << "the manager stays";
    EXPECT_EQ(pools.pointPool(), nullptr) << "the point pool went first";
    EXPECT_NE(pools.animationPool(), nullptr) << "the later pools stay";
    EXPECT_TRUE(BitmapFactory::exists());
    pools.returnBitmap(bitmap);
    PoolManager::dispose();
    EXPECT_FALSE(PoolManager::exists());
    EXPECT_FALSE(BitmapFactory::exists());
    // instance() makes a new manager here, but createPools() has not been called on it. The
    // fixture's destructor disposes of this one.
    EXPECT_EQ(errorText([] { PoolManager::instance().takePoint(); }), "Pool has not been initialized.")
        << "a new manager has no pools";
}

}  // namespace
}  // namespace roulette_test
