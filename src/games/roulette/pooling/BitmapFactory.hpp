/*
 * Supplies the bitmap pool: VectorPool calls create() once for each object it adds, never for one
 * it reuses.
 */
#pragma once

#include <memory>
#include <string_view>

#include "games/roulette/pooling/SingletonPoolFactory.hpp"
#include "platform/display/Bitmap.hpp"

namespace brx::corvid::games::roulette::pooling {

// Bitmap displays without a picture: the chips that move.
class BitmapFactory : public SingletonPoolFactory<BitmapFactory, platform::display::Bitmap> {
public:
    static constexpr std::string_view REFUSAL =
        "Error: Instantiation failed: Use BitmapFactory.instance instead of new.";

    // PoolManager::returnBitmap() removes the picture again, so a reused bitmap also comes without
    // one.
    std::shared_ptr<platform::display::Bitmap> create() override {
        return platform::display::Bitmap::create();
    }
};

}  // namespace brx::corvid::games::roulette::pooling
