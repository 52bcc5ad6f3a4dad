#pragma once

#include <memory>
#include <string_view>

#include "games/base/SingletonSlot.hpp"
#include "games/roulette/animation/ChipBetAnimation.hpp"
#include "games/roulette/pooling/VectorPool.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Point.hpp"

namespace brx::corvid::games::roulette::pooling {

// The chip animations' three pools: points, chip bitmaps and bet animations, 10 of each at first and
// up to 50. Take and return only between createPools() and dispose().
class PoolManager {
public:
    static constexpr std::string_view REFUSAL =
        "Error: Instantiation failed: Use PoolManager.instance instead of new.";
    static constexpr std::int32_t INITIAL_SIZE = 10;
    static constexpr std::int32_t MAX_SIZE = 50;

    // Only instance() makes one.
    PoolManager();
    static PoolManager& instance();
    static bool exists() noexcept { return slot_.exists(); }

    void createPools();
    std::shared_ptr<platform::display::Point> takePoint();
    // Back at (0, 0).
    void returnPoint(const std::shared_ptr<platform::display::Point>& point);
    std::shared_ptr<platform::display::Bitmap> takeBitmap();
    // Back at (0, 0) without a picture; scale, alpha and smoothing as they are.
    void returnBitmap(const std::shared_ptr<platform::display::Bitmap>& bitmap);
    std::shared_ptr<animation::ChipBetAnimation> takeAnimation();
    void returnAnimation(const std::shared_ptr<animation::ChipBetAnimation>& animation);

    VectorPool<platform::display::Point>* pointPool() const noexcept { return pointPool_.get(); }
    VectorPool<platform::display::Bitmap>* bitmapPool() const noexcept { return bitmapPool_.get(); }
    VectorPool<animation::ChipBetAnimation>* animationPool() const noexcept { return animationPool_.get(); }

    // Disposes the point, bitmap and animation pools in turn, then the three factories, then drops
    // the manager. A pool that refuses (objects still out) stops it there, its error passed on.
    static void dispose();

private:
    template <class T>
    static VectorPool<T>& require(const std::unique_ptr<VectorPool<T>>& pool);

    std::unique_ptr<VectorPool<platform::display::Point>> pointPool_;
    std::unique_ptr<VectorPool<platform::display::Bitmap>> bitmapPool_;
    std::unique_ptr<VectorPool<animation::ChipBetAnimation>> animationPool_;

    static inline base::SingletonSlot<PoolManager> slot_{REFUSAL};
};

}  // namespace brx::corvid::games::roulette::pooling
