#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "games/roulette/rendering/ICanvas.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace brx::corvid::games::roulette::rendering {

// A display node that shows one bitmap of its own, kept over a background: a bitmap of the canvas's
// size copied in whole, or vector art drawn once at the canvas's scale with smoothing and kept as a
// bitmap. Clearing puts the background back (the fill colour where there is none).
class BitmapCanvas : public platform::display::Bitmap, public ICanvas {
public:
    // One of the two, or neither.
    struct Background {
        static Background ofBitmap(std::shared_ptr<const platform::display::BitmapData> bitmap) {
            return {std::move(bitmap), nullptr};
        }
        static Background ofVector(std::shared_ptr<const platform::display::DisplayObject> art) {
            return {nullptr, std::move(art)};
        }

        std::shared_ptr<const platform::display::BitmapData> bitmap;
        std::shared_ptr<const platform::display::DisplayObject> vector;
    };

    // std::invalid_argument "Background buffer must be the same dimensions as the canvas" for a
    // bitmap background of another size.
    BitmapCanvas(int width, int height, bool transparent, std::uint32_t color, Background background = {},
                 bool vector = false, double scale = 2);

    bool compacted() const override { return false; }
    void clear() override;
    // Frees the background and the canvas bitmap; the canvas cannot be used afterwards.
    void dispose() override;
    // The background is always kept as a bitmap, so there is nothing to compact or restore.
    void compact() override {}
    void restore() override {}
    void render() override {}

    const std::shared_ptr<platform::display::BitmapData>& buffer() const noexcept { return buffer_; }
    const std::shared_ptr<platform::display::BitmapData>& backgroundBuffer() const noexcept {
        return backgroundBuffer_;
    }

protected:
    // Puts the background back within `area` (canvas pixels).
    void restoreArea(const platform::display::Rectangle& area);

    platform::display::Rectangle drawRect_;
    platform::display::Point drawPoint_;
    std::shared_ptr<platform::display::BitmapData> backgroundBuffer_;
    std::shared_ptr<platform::display::BitmapData> buffer_;
    std::uint32_t color_;
    double scale_;
    platform::display::Matrix transformMatrix_;
    bool vector_;
    bool dirty_ = false;
};

}  // namespace brx::corvid::games::roulette::rendering
