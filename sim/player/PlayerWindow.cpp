/*
 * Shows the stage's picture in an SDL window. A frame goes through upload(), which refreshes the
 * changed parts of the texture, then draw(), which composes it on the renderer, then present(),
 * which puts it on screen; readBack() belongs between the last two. The texture lives as long as
 * the window and keeps what earlier uploads put there, so only changed regions need sending.
 */
#include "sim/player/PlayerWindow.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sim::player {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

PlayerWindow::PlayerWindow(const std::string& title, int width, int height, int pictureWidth, int pictureHeight)
    : pictureWidth_(pictureWidth), pictureHeight_(pictureHeight) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("no window");
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    // A constructor that throws gets no destructor call, so each failure from here on undoes by
    // hand what was already made, newest first.
    if (window_ == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("no window");
    }
    // Scaling the picture to the window is the only filtering it gets.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Presenting in step with the display is tried first; the software renderer is the fallback
    // where no such renderer can be made.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("no renderer");
    }
    // ARGB8888 is a native-endian 32-bit word, the layout of bitmap data.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pictureWidth,
                                 pictureHeight);
    if (texture_ == nullptr) {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("no texture");
    }
}

// Released in reverse order of creation, as the texture belongs to the renderer and the renderer
// to the window.
PlayerWindow::~PlayerWindow() {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int PlayerWindow::width() const {
    int width = 0;
    // Asked afresh on each call, so a resized window is picked up without any event handling here.
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int PlayerWindow::height() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}

void PlayerWindow::upload(const platform::display::BitmapData& picture,
                          const std::vector<platform::display::Rectangle>& regions) {
    // The rows below are addressed by the picture's own measures but clamped to the texture's, so
    // the two must agree.
    if (picture.width() != pictureWidth_ || picture.height() != pictureHeight_) {
        throw std::invalid_argument("the picture is not the window's texture's size");
    }
    for (const platform::display::Rectangle& region : regions) {
        // Rounded outwards so that partly covered pixels are included, then cut to the picture: a
        // region from 10.4 to 20.2 copies columns 10 to 20, with right = 21 and a width of 11.
        const int left = std::clamp(static_cast<int>(std::floor(region.left())), 0, pictureWidth_);
        const int top = std::clamp(static_cast<int>(std::floor(region.top())), 0, pictureHeight_);
        const int right = std::clamp(static_cast<int>(std::ceil(region.right())), 0, pictureWidth_);
        const int bottom = std::clamp(static_cast<int>(std::ceil(region.bottom())), 0, pictureHeight_);
        // Nothing is left of a region that is empty or lies wholly outside the picture.
        if (right <= left || bottom <= top) {
            continue;
        }
        const SDL_Rect rect{left, top, right - left, bottom - top};
        // The stride is in bytes and a pixel takes four, so a stride of 400 is 100 pixels a row,
        // and top 2, left 5 starts at pixel 205. SDL gets the full stride to step from row to row.
        const auto* first = picture.data() + static_cast<std::ptrdiff_t>(top) * (picture.stride() / 4) + left;
        if (SDL_UpdateTexture(texture_, &rect, first, picture.stride()) != 0) {
            fail("texture upload failed");
        }
    }
}

void PlayerWindow::draw(const Viewport& viewport) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the whole target each time, which gives the black borders and removes what an earlier
    // viewport left there.
    SDL_RenderClear(renderer_);
    const SDL_FRect where{static_cast<float>(viewport.x()), static_cast<float>(viewport.y()),
                          static_cast<float>(viewport.width()), static_cast<float>(viewport.height())};
    SDL_RenderCopyF(renderer_, texture_, nullptr, &where);
}

void PlayerWindow::present() {
    SDL_RenderPresent(renderer_);
}

std::unique_ptr<platform::display::BitmapData> PlayerWindow::readBack() const {
    auto shot = std::make_unique<platform::display::BitmapData>(width(), height(), false, 0xFF000000);
    // A null rectangle reads the whole target, which is why the bitmap is made at the renderer's
    // output size. After a present the back buffer's content is no longer defined, hence the
    // reading before it.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->data(), shot->stride()) != 0) {
        fail("reading the window back failed");
    }
    return shot;
}

}  // namespace sim::player
