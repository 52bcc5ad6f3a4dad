#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace platform::display {

class Bitmap;
class BitmapFilter;

// A rectangle of pixels. Colours given and returned are unpremultiplied 0xAARRGGBB; what is stored is
// the same 32-bit word with premultiplied alpha, native-endian, rows stride() bytes apart and no
// padding, so a rasteriser that expects that layout (cairo's ARGB32) can draw straight into data().
//
// Premultiplying loses colour at low alpha: a channel comes back from getPixel32() within
// ceil(127 / alpha) of what was set, so exact at alpha 0xFF and at most 1 off from alpha 0x80 up.
// At alpha 0 the colour is gone and getPixel32() gives 0.
//
// A bitmap that is not transparent keeps alpha 0xFF everywhere, whatever it is given.
//
// Rectangles and points are in pixels; a fractional edge is floored, and every operation is clipped
// to the bitmaps it touches. After dispose() every call but dispose() throws std::logic_error.
//
// Every change to the pixels (taking data() to write counts as one) tells the Bitmap nodes that show
// them, once the last lock() is undone; revision() counts the changes.
//
// Not copyable: it has an identity, which whatever shows it observes; clone() makes a copy.
class BitmapData {
public:
    static constexpr int MAX_SIDE = 8191;
    static constexpr int MAX_PIXELS = 16'777'215;

    // Writes the pixels of a bitmap made on demand: width() x height() premultiplied words, rows top
    // to bottom, into a buffer that holds transparent black until it does. Asked once for the bitmap
    // and once for each clone() made before that, each with its own buffer.
    using PixelSource = std::function<void(std::uint32_t* pixels)>;

    // Throws std::invalid_argument unless both sides are 1..MAX_SIDE and the area is at most
    // MAX_PIXELS.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    // A bitmap whose pixels `source` makes the first time they are read or written (a picture decoded
    // when it is first drawn), straight into the bitmap's own buffer; its size and flags need none.
    BitmapData(int width, int height, PixelSource source, bool transparent = true);
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const;
    int height() const;
    bool transparent() const;
    // Whether every pixel has alpha 0xFF; looked at once per revision.
    bool opaque() const;
    Rectangle rect() const;

    // width() premultiplied pixels a row, rows top to bottom.
    std::uint32_t* data();
    const std::uint32_t* data() const;
    // Bytes from one row to the next.
    int stride() const;

    // 0xRRGGBB; 0 outside the bitmap.
    std::uint32_t getPixel(int x, int y) const;
    // 0xAARRGGBB; 0 outside the bitmap.
    std::uint32_t getPixel32(int x, int y) const;
    // Does nothing outside the bitmap.
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& area, std::uint32_t argb);
    // Copies sourceRect of source so that its top left lands on destPoint; only what lies inside both
    // bitmaps is copied. Without mergeAlpha the source pixels replace the destination's (on a bitmap
    // that is not transparent, as setPixel32() would); with it they are composited over them.
    // Source may be this bitmap, the two areas overlapping.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    std::unique_ptr<BitmapData> clone() const;
    // Runs `filter` over sourceRect of source, seen as a picture of its own, and writes the result
    // from destPoint on, replacing our pixels (through the installed NodeDrawer; a std::logic_error
    // while none is installed). Source may be this bitmap, the two areas overlapping.
    void applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                     const BitmapFilter& filter);

    // Nests. The nodes that show the bitmap hear of changes made meanwhile at the last unlock(). An
    // unlock() without a lock() is ignored.
    void lock();
    void unlock();
    bool locked() const;

    // Frees the pixels; the bitmap can be disposed again but not used.
    void dispose() noexcept;

    std::uint64_t revision() const noexcept { return revision_; }

private:
    friend class Bitmap;

    void shownBy(Bitmap* node);
    void noLongerShownBy(Bitmap* node) noexcept;
    // Counts a change to the pixels and tells the nodes, unless it is locked; without a box, of them all.
    void changed() noexcept;

    // Whole pixels from left/top up to, not including, right/bottom.
    struct Box {
        int left;
        int top;
        int right;
        int bottom;

        bool isEmpty() const noexcept { return right <= left || bottom <= top; }
    };

    // A source area, and how far its pixels move to land on ours.
    struct Copy {
        Box from;
        int dx;
        int dy;
    };

    // A change within `box` only.
    void changed(const Box& box) noexcept;
    void tellNodes(const std::optional<Rectangle>& area) noexcept;
    // Not disposed; the pixels are made if they were still to come.
    void requireUsable() const;
    // Not disposed, pixels made or not.
    void requireLive() const;
    bool contains(int x, int y) const noexcept { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    std::uint32_t& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::uint32_t& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // The word stored for an unpremultiplied colour.
    std::uint32_t stored(std::uint32_t argb) const noexcept;
    // The word stored for a premultiplied source pixel that replaces one of ours.
    std::uint32_t replacing(std::uint32_t premultiplied) const noexcept;
    Box clip(const Rectangle& area) const noexcept;
    // The part of sourceRect that both bitmaps hold; from is empty when there is none.
    Copy plan(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint) const noexcept;
    std::vector<std::uint32_t> pixelsIn(const Box& box) const;

    int width_;
    int height_;
    bool transparent_;
    int lockCount_ = 0;
    std::uint64_t revision_ = 0;
    bool changedWhileLocked_ = false;
    // What changed while locked: a box, or (changedWhileLocked_ without one) all of it.
    std::optional<Box> changedBoxWhileLocked_;
    bool changedAllWhileLocked_ = false;
    // The revision opaque() last looked at, and what it found.
    mutable std::uint64_t opaqueRevision_ = ~std::uint64_t{0};
    mutable bool opaque_ = false;
    std::vector<Bitmap*> shownBy_;
    // Empty once disposed, or while the source has yet to make them: a live bitmap has at least one pixel.
    // Made on first use, also by a const read.
    mutable std::vector<std::uint32_t> pixels_;
    mutable PixelSource source_;
};

}  // namespace platform::display
