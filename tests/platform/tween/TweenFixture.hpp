#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Sprite.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/tween/ValueProperty.hpp"

namespace tween_test {

// A private clock at 100 fps, so every whole 10 ms is a frame, and one node to move.
class TweenFixture : public testing::Test {
protected:
    TweenFixture() { clock.setFrameRate(100); }

    void advanceTo(double seconds) { clock.advance(seconds * 1000 - clock.preciseNow()); }

    static platform::tween::TweenOptions linear() { return {.ease = platform::tween::Ease::linear()}; }

    platform::time::Clock clock;
    platform::tween::TweenEngine engine{clock};
    std::shared_ptr<platform::display::Sprite> node = platform::display::Sprite::create();
};

}  // namespace tween_test
