/*
 * Drives a hosted game from a window: queued events are handled, the frames due are run, then
 * sounds, links, log and picture follow the host. Live play and the demo are two drivers over the
 * same polling and showing steps; the demo supplies its own frames. Once the end flag is set it
 * stays set, and both drivers then stop the host. Two further flags decide on drawing: one says
 * the stage may have changed, the other that the window itself needs its picture again.
 */
#include "sim/player/WindowedPlayer.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "sim/player/RenderLayer.hpp"
#include "sim/player/StageFrame.hpp"

namespace sim::player {

namespace {

std::unique_ptr<PlayerWindow> openWindow(const PlayerGame& game, double scale) {
    // One hand is reported once: as touches by a touch screen, as the mouse by a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const int width = static_cast<int>(std::lround(PlayerHost::STAGE_WIDTH * scale));
    const int height = static_cast<int>(std::lround(PlayerHost::STAGE_HEIGHT * scale));
    return std::make_unique<PlayerWindow>("Pocket Parlour - " + game.name, width, height, PlayerHost::STAGE_WIDTH,
                                          PlayerHost::STAGE_HEIGHT);
}

}  // namespace

// The translator is built from the host's input and the window's size, so host_ and window_ must
// stay declared before input_. The module is started before the first draw, so the window opens on
// a stage that is already set up.
WindowedPlayer::WindowedPlayer(const PlayerGame& game, PlayerStores stores,
                               const PlayerOptions& options, const platform::log::Logger& log)
    : log_(log),
      demo_(game.demo),
      host_(game, std::move(stores), options.seed, options.balance),
      window_(openWindow(game, options.scale)),
      input_(host_.input(), window_->width(), window_->height()),
      renderer_(RenderLayer::textPainter()),
      browser_(log),
      audio_([&log](const std::string& line) { log.warn("{0}", {line}); }) {
    host_.start();
    follower_.follow(host_.host().log(), log_);
    draw();
}

WindowedPlayer::~WindowedPlayer() = default;

bool WindowedPlayer::turn(double realMs) {
    poll(true);
    // The frame rate is read anew on each turn, so a stage that changes it is paced by the new
    // value at once; 25 frames a second gives a period of 40 ms.
    const int frames = pacer_.framesDue(realMs, 1000.0 / host_.stage().frameRate());
    for (int frame = 0; frame < frames && !ended_; ++frame) {
        host_.frame();
        stale_ = true;
    }
    return show();
}

void WindowedPlayer::poll(bool input) {
    SDL_Event event;
    // An event that ends the player also ends the polling; what is queued behind it is not
    // handled.
    while (!ended_ && SDL_PollEvent(&event) != 0) {
        ended_ = !handle(event, input);
    }
}

bool WindowedPlayer::show() {
    audio_.apply(sounds_.poll(host_.host().localSounds()));
    browser_.follow(host_.host().log());
    follower_.follow(host_.host().log(), log_);
    // Set by a closing event or by the host, and never cleared here. An ended player still gets
    // its last sounds and log lines above, but no further picture.
    ended_ = ended_ || host_.ended();
    // Nothing moves between frames but what input or the window changed.
    if (!ended_ && stale_) {
        draw();
    }
    return !ended_;
}

void WindowedPlayer::run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (true) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double realMs = static_cast<double>(now - last) * 1000.0 / frequency;
        last = now;
        if (!turn(realMs)) {
            break;
        }
        const double wait = pacer_.untilNextFrame(1000.0 / host_.stage().frameRate());
        // Presenting may already wait for the display; sleep only for what is left.
        if (wait >= 2) {
            SDL_Delay(static_cast<Uint32>(wait - 1));
        }
    }
    // The log is followed once more after the stop, so that lines written while stopping are
    // passed on as well.
    host_.stop();
    follower_.follow(host_.host().log(), log_);
}

void WindowedPlayer::playDemo(int rounds) {
    if (!demo_) {
        throw std::invalid_argument("the game has no demo to play");
    }
    // Thrown from a frame to leave the demo's steps when the player ends.
    struct Ended {};
    try {
        // The demo calls this after its steps. Input is left out, but closing events are still
        // handled, and stale_ is set by hand because the demo runs the frames itself rather than
        // through turn.
        demo_(host_, {}, [this] {
            poll(false);
            stale_ = true;
            if (!show()) {
                throw Ended{};
            }
        }, rounds);
    } catch (const Ended&) {
    }
    host_.stop();
    follower_.follow(host_.host().log(), log_);
}

std::unique_ptr<platform::display::BitmapData> WindowedPlayer::screenshot() {
    // The picture is drawn again before it is read, since SDL leaves the back buffer undefined
    // once it has been presented.
    window_->draw(Viewport::of(host_.stage(), window_->width(), window_->height()));
    return window_->readBack();
}

bool WindowedPlayer::handle(const SDL_Event& event, bool input) {
    if (event.type == SDL_QUIT) {
        return false;
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_q && (event.key.keysym.mod & KMOD_CTRL) != 0) {
        return false;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(event.window.windowID), &width, &height);
        input_.resize(width, height);
    }
    // When the translator takes an event, the host settles at once, so the effect can be shown in
    // this turn even if no frame is due.
    if (input && input_.handle(event)) {
        host_.settle();
        stale_ = true;
    }
    // Not an else branch: a window event may have passed through the steps above and must still
    // force a redraw.
    if (event.type == SDL_WINDOWEVENT) {
        stale_ = true;
        exposed_ = true;
    }
    return true;
}

void WindowedPlayer::draw() {
    const auto& changed = renderer_.renderStage(host_.stage(), StageFrame::BACKGROUND);
    uploaded_ = changed.size();
    stale_ = false;
    // With no changed rectangle and no exposed window, the upload and the present are both
    // skipped. An exposed window goes on with an empty list, which presents the existing picture
    // again.
    if (changed.empty() && !exposed_) {
        return;
    }
    window_->upload(renderer_.frame(), changed);
    window_->draw(Viewport::of(host_.stage(), window_->width(), window_->height()));
    window_->present();
    exposed_ = false;
}

}  // namespace sim::player
