/*
 * Lends out the chip animations' objects from three VectorPools, each fed by its own singleton
 * factory. The manager comes into being at the first instance(), but its pools only with
 * createPools(); until then each take or return fails in require(). Points and bitmaps are cleaned
 * on their way back, so the next taker finds them neutral, while animations pass through
 * unchanged.
 */
#include "games/roulette/pooling/PoolManager.hpp"

#include <stdexcept>

#include "games/roulette/pooling/BitmapFactory.hpp"
#include "games/roulette/pooling/ChipBetAnimationFactory.hpp"
#include "games/roulette/pooling/PointFactory.hpp"

namespace brx::corvid::games::roulette::pooling {

using platform::display::Bitmap;
using platform::display::Point;

PoolManager::PoolManager() {
    slot_.admit();
}

PoolManager& PoolManager::instance() {
    if (!slot_.exists()) {
        slot_.make();
    }
    return *slot_.get();
}

void PoolManager::createPools() {
    pointPool_ =
        std::make_unique<VectorPool<Point>>(PointFactory::instance(), INITIAL_SIZE, MAX_SIZE, "_pointPool");
    bitmapPool_ = std::make_unique<VectorPool<Bitmap>>(BitmapFactory::instance(), INITIAL_SIZE, MAX_SIZE,
                                                       "_bitmapPool");
    animationPool_ = std::make_unique<VectorPool<animation::ChipBetAnimation>>(
        ChipBetAnimationFactory::instance(), INITIAL_SIZE, MAX_SIZE, "_animationPool");
}

// Turns a pool that is not there, before createPools() or after its disposal, into an error
// instead of a null dereference.
template <class T>
VectorPool<T>& PoolManager::require(const std::unique_ptr<VectorPool<T>>& pool) {
    if (!pool) {
        throw std::runtime_error("Pool has not been initialized.");
    }
    return *pool;
}

std::shared_ptr<Point> PoolManager::takePoint() {
    return require(pointPool_).takeObj();
}

void PoolManager::returnPoint(const std::shared_ptr<Point>& point) {
    auto& pool = require(pointPool_);
    // Only this pool's own points are zeroed. A null or foreign one is left untouched and goes on
    // to returnObj(), which throws for it.
    if (point && pool.createdObj(point.get())) {
        *point = Point{};
    }
    pool.returnObj(point);
}

std::shared_ptr<Bitmap> PoolManager::takeBitmap() {
    return require(bitmapPool_).takeObj();
}

void PoolManager::returnBitmap(const std::shared_ptr<Bitmap>& bitmap) {
    auto& pool = require(bitmapPool_);
    if (bitmap && pool.createdObj(bitmap.get())) {
        bitmap->setX(0);
        bitmap->setY(0);
        // Dropping the picture keeps an idle bitmap in the pool from holding on to its bitmap
        // data.
        bitmap->setBitmapData(nullptr);
    }
    pool.returnObj(bitmap);
}

std::shared_ptr<animation::ChipBetAnimation> PoolManager::takeAnimation() {
    return require(animationPool_).takeObj();
}

void PoolManager::returnAnimation(const std::shared_ptr<animation::ChipBetAnimation>& animation) {
    require(animationPool_).returnObj(animation);
}

namespace {

// Disposes a pool and drops it; a pool that refuses stays, and its error goes on.
template <class T>
void disposePool(std::unique_ptr<VectorPool<T>>& pool) {
    if (pool) {
        pool->dispose();
    }
    pool.reset();
}

}  // namespace

void PoolManager::dispose() {
    // Reads the slot directly, since instance() would make a manager just to dispose of it.
    if (PoolManager* manager = slot_.get()) {
        disposePool(manager->pointPool_);
        disposePool(manager->bitmapPool_);
        disposePool(manager->animationPool_);
    }
    PointFactory::dispose();
    BitmapFactory::dispose();
    ChipBetAnimationFactory::dispose();
    // Reached only when all pools let go. After a refusal the manager is still there, with the
    // pools disposed before it already null, so a later call skips those and resumes at the one
    // that refused.
    slot_.reset();
}

}  // namespace brx::corvid::games::roulette::pooling
