#pragma once

#include <memory>
#include <optional>

#include "sim/player/PlayerStores.hpp"
#include "sim/player/AudioOutput.hpp"
#include "sim/player/FramePacer.hpp"
#include "sim/player/HostLogFollower.hpp"
#include "sim/player/InputTranslator.hpp"
#include "sim/player/PlayerGame.hpp"
#include "sim/player/PlayerHost.hpp"
#include "platform/log/Logger.hpp"
#include "platform/render/StageRenderer.hpp"
#include "sim/player/BrowserOpener.hpp"
#include "sim/player/PlayerOptions.hpp"
#include "sim/player/PlayerWindow.hpp"
#include "sim/player/SoundMonitor.hpp"

namespace sim::player {

// The player in a window: the game's module in the player's host, its stage shown in the window,
// the window's input given to the stage, its sounds played, its virtual clock driven by real time.
// It ends when the window is closed, Ctrl+Q is pressed or the module leaves.
class WindowedPlayer {
public:
    // std::runtime_error when there is no window to be had. Starts the module.
    WindowedPlayer(const PlayerGame& game, PlayerStores stores, const PlayerOptions& options,
                   const platform::log::Logger& log);
    ~WindowedPlayer();
    WindowedPlayer(const WindowedPlayer&) = delete;
    WindowedPlayer& operator=(const WindowedPlayer&) = delete;

    // One pass of the loop after `realMs` of real time: the input queued, the frames due, the sounds
    // and the picture. False once the player should end.
    bool turn(double realMs);
    // Turns paced by the real clock until the player ends; then stops the module.
    void run();
    // Plays `rounds` rounds of the game's demo (see StageDemo), every frame shown as soon as it is
    // drawn, the window's input left out; then stops the module. Closing the window or Ctrl+Q ends it
    // early. A game without a demo is a std::invalid_argument.
    void playDemo(int rounds);

    PlayerHost& host() noexcept { return host_; }
    PlayerWindow& window() noexcept { return *window_; }
    // The window as last drawn.
    std::unique_ptr<platform::display::BitmapData> screenshot();
    // The rectangles the last draw uploaded into the window's texture.
    std::size_t uploadedRectangles() const noexcept { return uploaded_; }

private:
    // The queued events handled, input passed to the stage only when `input` says so.
    void poll(bool input);
    // False when the event ends the player.
    bool handle(const SDL_Event& event, bool input);
    // Sounds, log and picture brought up to date after the frames run. False once the player should end.
    bool show();
    void draw();

    const platform::log::Logger& log_;
    decltype(PlayerGame::demo) demo_;
    PlayerHost host_;
    std::unique_ptr<PlayerWindow> window_;
    InputTranslator input_;
    // The frame the window shows, brought up to date with what changed.
    platform::render::StageRenderer renderer_;
    BrowserOpener browser_;
    FramePacer pacer_;
    SoundMonitor sounds_;
    AudioOutput audio_;
    HostLogFollower follower_;
    bool ended_ = false;
    // The window shows an older picture than the stage's.
    bool stale_ = true;
    // The window must be drawn again even where the picture did not change (it was resized, shown).
    bool exposed_ = true;
    // What the last draw uploaded.
    std::size_t uploaded_ = 0;
};

}  // namespace sim::player
