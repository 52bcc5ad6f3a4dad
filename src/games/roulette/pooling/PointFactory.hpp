/*
 * Supplies the point pool with new points whenever it grows.
 */
#pragma once

#include <memory>
#include <string_view>

#include "games/roulette/pooling/SingletonPoolFactory.hpp"
#include "platform/display/Point.hpp"

namespace brx::corvid::games::roulette::pooling {

// Points at (0, 0): the start positions of chips.
class PointFactory : public SingletonPoolFactory<PointFactory, platform::display::Point> {
public:
    static constexpr std::string_view REFUSAL =
        "Error: Instantiation failed: Use PointFactory.instance instead of new.";

    // PoolManager::returnPoint() restores the same zero coordinates, so takers can't tell a new
    // point from a reused one.
    std::shared_ptr<platform::display::Point> create() override {
        return std::make_shared<platform::display::Point>();
    }
};

}  // namespace brx::corvid::games::roulette::pooling
