#pragma once

#include "platform/tween/Animation.hpp"
#include "platform/tween/Ease.hpp"

namespace platform::tween {

// Everything about a tween but its target, length and properties.
struct TweenOptions {
    double delay = 0;
    Ease ease = Ease::defaultEase();
    int repeat = 0;
    bool yoyo = false;
    bool paused = false;
    Animation::Callback onStart{};
    Animation::Callback onUpdate{};
    Animation::Callback onRepeat{};
    Animation::Callback onComplete{};
};

}  // namespace platform::tween
