#pragma once

#include <SDL.h>

#include "sim/launcher/LauncherShell.hpp"
#include "sim/player/FramePacer.hpp"
#include "sim/player/InputTranslator.hpp"
#include "sim/player/PlayerWindow.hpp"

namespace sim::launcher {

// The launcher in a window: SDL's input given to the stage, the frames due by real time, the
// picture uploaded where it changed. It ends when the window is closed or Ctrl+Q is pressed.
// std::runtime_error when there is no window to be had.
class LauncherWindow {
public:
    explicit LauncherWindow(LauncherShell& shell);

    // One pass of the loop after `realMs` of real time; false once the window should close.
    bool turn(double realMs);
    // Turns paced by the real clock until the window closes.
    void run();

    player::PlayerWindow& window() noexcept { return window_; }

private:
    bool handle(const SDL_Event& event);
    void draw();

    LauncherShell& shell_;
    player::PlayerWindow window_;
    player::InputTranslator input_;
    player::FramePacer pacer_;
    bool exposed_ = true;
};

}  // namespace sim::launcher
