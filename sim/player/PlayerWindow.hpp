#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Rectangle.hpp"
#include "sim/player/Viewport.hpp"

namespace sim::player {

// The player's window: a resizable SDL window whose renderer shows the stage's picture, uploaded into
// one streaming texture of the picture's size and drawn where the viewport places it, black around it.
class PlayerWindow {
public:
    // std::runtime_error when SDL cannot make the window (no display, say).
    PlayerWindow(const std::string& title, int width, int height, int pictureWidth, int pictureHeight);
    ~PlayerWindow();
    PlayerWindow(const PlayerWindow&) = delete;
    PlayerWindow& operator=(const PlayerWindow&) = delete;

    SDL_Window* sdlWindow() const noexcept { return window_; }
    // The drawable size in pixels.
    int width() const;
    int height() const;

    // Copies the given regions of `picture` (the size given at construction) into the texture.
    void upload(const platform::display::BitmapData& picture, const std::vector<platform::display::Rectangle>& regions);
    // Draws the texture where the viewport says; present() shows it.
    void draw(const Viewport& viewport);
    void present();

    // What draw() drew, read back before present(): width() x height(), opaque.
    std::unique_ptr<platform::display::BitmapData> readBack() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int pictureWidth_;
    int pictureHeight_;
};

}  // namespace sim::player
