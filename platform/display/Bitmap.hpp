#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"

namespace platform::display {

// Whether the rasteriser puts a bitmap's pixels on whole screen pixels: never, when the bitmap is
// only translated (automatic), or always.
enum class PixelSnapping : std::uint8_t { never, automatic, always };

// A node that shows a bitmap's pixels from its origin, one unit a pixel, and takes no input of its
// own. The pixels are shared: several nodes may show one bitmap, and changes to it show in all.
//
// Its content is (0, 0, width, height) of the bitmap; that rectangle is also what a pointer hits. With
// no bitmap, or one that has been disposed, it has no content, rather than failing as the bitmap does.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr,
                    PixelSnapping snapping = PixelSnapping::automatic, bool smoothing = false);
    static std::shared_ptr<Bitmap> create(std::shared_ptr<BitmapData> data = nullptr,
                                          PixelSnapping snapping = PixelSnapping::automatic,
                                          bool smoothing = false) {
        return std::make_shared<Bitmap>(std::move(data), snapping, smoothing);
    }

    ~Bitmap() override;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    const std::shared_ptr<BitmapData>& bitmapData() const noexcept { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data);

    // Whether the rasteriser filters the pixels when the node is scaled or turned.
    bool smoothing() const noexcept { return smoothing_; }
    void setSmoothing(bool smoothing) noexcept;
    PixelSnapping pixelSnapping() const noexcept { return pixelSnapping_; }
    void setPixelSnapping(PixelSnapping snapping) noexcept { pixelSnapping_ = snapping; }

protected:
    std::optional<Rectangle> ownBounds(Extent extent) const override;
    bool hitsOwnContent(const Point& local) const override;

private:
    friend class BitmapData;

    // The bitmap's pixels changed, within `area` when it is known.
    void pixelsChanged(const std::optional<Rectangle>& area) noexcept {
        if (area) {
            contentChanged(*area);
        } else {
            contentChanged();
        }
    }

    std::shared_ptr<BitmapData> data_;
    PixelSnapping pixelSnapping_;
    bool smoothing_;
};

}  // namespace platform::display
