/*
 * Drives the launcher from SDL. A turn drains the event queue, runs the frames that real time has
 * made due, then uploads and presents the picture. Input goes in ahead of the frames, so a frame
 * already sees the events polled in its own turn. run() measures the time between turns and sleeps
 * off what is left of a frame, until handle() reports that the window should close.
 */
#include "sim/launcher/LauncherWindow.hpp"

#include <vector>

#include "sim/player/Viewport.hpp"

namespace sim::launcher {

namespace {

player::PlayerWindow openWindow() {
    // One hand is reported once: as touches by a touch screen, as the mouse by a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    return player::PlayerWindow("Pocket Parlour", LauncherShell::STAGE_WIDTH, LauncherShell::STAGE_HEIGHT,
                                LauncherShell::STAGE_WIDTH, LauncherShell::STAGE_HEIGHT);
}

}  // namespace

// window_ must stay declared before input_, whose initialiser reads the opened window's size.
LauncherWindow::LauncherWindow(LauncherShell& shell)
    : shell_(shell), window_(openWindow()), input_(shell.input(), window_.width(), window_.height()) {}

bool LauncherWindow::turn(double realMs) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (!handle(event)) {
            return false;
        }
    }
    // At 25 frames a second the interval is 40 ms. With no frame due, draw() still runs, so an
    // exposed window is repainted.
    const int frames = pacer_.framesDue(realMs, 1000.0 / shell_.stage().frameRate());
    for (int frame = 0; frame < frames; ++frame) {
        shell_.frame();
    }
    draw();
    return true;
}

void LauncherWindow::run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double realMs = static_cast<double>(now - last) * 1000.0 / frequency;
        last = now;
        if (!turn(realMs)) {
            return;
        }
        // A wait of 16.7 ms sleeps 15, since the cast drops the fraction; waking early leaves room
        // for a delay that overruns.
        const double wait = pacer_.untilNextFrame(1000.0 / shell_.stage().frameRate());
        // Presenting may already wait for the display; sleep only for what is left.
        if (wait >= 2) {
            SDL_Delay(static_cast<Uint32>(wait - 1));
        }
    }
}

bool LauncherWindow::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT ||
        (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_q && (event.key.keysym.mod & KMOD_CTRL) != 0)) {
        return false;
    }
    if (event.type == SDL_WINDOWEVENT) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.sdlWindow(), &width, &height);
        input_.resize(width, height);
        // Set for every window event, not just a resize, so the next draw() presents even an
        // unchanged picture.
        exposed_ = true;
    }
    shell_.application().guard([&] { input_.handle(event); });
    return true;
}

void LauncherWindow::draw() {
    std::vector<platform::display::Rectangle> changed;
    const auto& picture = shell_.render(&changed);
    if (changed.empty() && !exposed_) {
        return;
    }
    window_.upload(picture, changed);
    window_.draw(player::Viewport::of(shell_.stage(), window_.width(), window_.height()));
    window_.present();
    exposed_ = false;
}

}  // namespace sim::launcher
