/*
 * Applies displacement maps and drop shadows to premultiplied pixels through a Picture, a view
 * that borrows its rows and knows where they lie on a device. The bitmap entry point copies the
 * clipped source area into a bitmap of its own, filters that and copies it to the target, while
 * applyInPlace() points the view at the caller's pixels. Both ask known() first and then hand over
 * to run(), which picks displace() or dropShadow() by dynamic type. Those two save what they need
 * of neighbouring pixels before they write, because input and output share the same rows.
 */
#include "platform/render/FilterRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace platform::render {

namespace {

using display::BitmapData;
using display::BitmapDataChannel;
using display::DisplacementMapFilter;
using display::DisplacementMapFilterMode;
using display::DropShadowFilter;

// Premultiplied pixels of a picture, row by row, seen where they lie; the picture's top left sits at
// `originX`, `originY` of the device, and the device area outside the picture but inside the world
// box (picture coordinates, right and bottom excluded) is clear.
struct Picture {
    // Borrowed, not owned: copying a Picture copies the pointer and leaves both views on the same
    // pixels.
    std::uint32_t* rows;
    int width;
    int height;
    std::ptrdiff_t stride;
    int originX = 0;
    int originY = 0;
    int worldLeft = 0;
    int worldTop = 0;
    // Without a device around it the world is the picture itself, so leaving the picture means
    // leaving the world. Of the two filters, only displace() looks at this box.
    int worldRight = width;
    int worldBottom = height;

    // No bounds check: the caller must know that holds(x, y) is true, or go through seen().
    std::uint32_t& at(int x, int y) { return rows[y * stride + x]; }
    std::uint32_t at(int x, int y) const { return rows[y * stride + x]; }
    bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool inWorld(int x, int y) const {
        return x >= worldLeft && y >= worldTop && x < worldRight && y < worldBottom;
    }
    // A pixel of the world: clear where the picture does not reach.
    std::uint32_t seen(int x, int y) const { return holds(x, y) ? at(x, y) : 0; }
    // Packs the rows tightly, so whoever reads the copy must use `width` as its stride and not the
    // picture's own.
    std::vector<std::uint32_t> copy() const {
        std::vector<std::uint32_t> pixels;
        pixels.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            pixels.insert(pixels.end(), rows + y * stride, rows + y * stride + width);
        }
        return pixels;
    }
};

std::uint32_t alphaOf(std::uint32_t p) {
    return p >> 24;
}

// Takes the colour from the low 24 bits and ignores whatever lies above them. Colour 0xFF8000 at
// alpha 0.5 becomes 0x80804000: 255 * 0.5 rounds up to 128 and 128 * 0.5 is 64.
std::uint32_t premultiply(std::uint32_t rgb, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0);
    const auto scale = [&](std::uint32_t c) { return static_cast<std::uint32_t>(std::lround(c * a)); };
    return scale(255) << 24 | scale(rgb >> 16 & 0xFF) << 16 | scale(rgb >> 8 & 0xFF) << 8 | scale(rgb & 0xFF);
}

int channelOf(std::uint32_t argb, BitmapDataChannel channel) {
    switch (channel) {
        case BitmapDataChannel::red:
            return static_cast<int>(argb >> 16 & 0xFF);
        case BitmapDataChannel::green:
            return static_cast<int>(argb >> 8 & 0xFF);
        case BitmapDataChannel::blue:
            return static_cast<int>(argb & 0xFF);
        case BitmapDataChannel::alpha:
            return static_cast<int>(argb >> 24);
    }
    // 128 is the value displace() treats as no movement, so a channel that is none of the four
    // shifts nothing on its axis.
    return 128;
}

void displace(Picture& picture, const DisplacementMapFilter& filter) {
    // Pixels are fetched from places the loop may already have overwritten, so reads go to this
    // copy. `source` keeps the size and world box and differs only in its rows and stride.
    std::vector<std::uint32_t> before = picture.copy();
    Picture source = picture;
    source.rows = before.data();
    source.stride = picture.width;
    const std::uint32_t outside = premultiply(filter.color, filter.alpha);
    const auto& map = filter.mapBitmap;
    const int mapX = static_cast<int>(std::floor(filter.mapPoint.x));
    const int mapY = static_cast<int>(std::floor(filter.mapPoint.y));
    // The remainder in C++ takes the sign of its left operand, hence the second step: for v = -1
    // and n = 10 it goes -1, 9, 9. `n` must not be 0.
    const auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The neutral value: where there is no map, or the map does not reach, a pixel is
            // fetched from its own place.
            int cx = 128;
            int cy = 128;
            // From picture to device to map coordinates: with the origin at 100 and the map at 90,
            // picture column 5 reads map column 15.
            const int mx = x + picture.originX - mapX, my = y + picture.originY - mapY;
            if (map && mx >= 0 && my >= 0 && mx < map->width() && my < map->height()) {
                const std::uint32_t m = map->getPixel32(mx, my);
                cx = channelOf(m, filter.componentX);
                cy = channelOf(m, filter.componentY);
            }
            // A map value of 192 with a scale of 64 fetches from 64 * 64 / 256 = 16 pixels further
            // right. The floor rounds towards the left for negative shifts too, so half a pixel
            // left becomes a whole one.
            int sx = static_cast<int>(std::floor(x + (cx - 128) * filter.scaleX / 256));
            int sy = static_cast<int>(std::floor(y + (cy - 128) * filter.scaleY / 256));
            std::uint32_t& out = picture.at(x, y);
            // The mode matters only outside the world. A place inside the world but beyond the
            // picture's rows is read as clear by seen().
            if (picture.inWorld(sx, sy)) {
                out = source.seen(sx, sy);
                continue;
            }
            switch (filter.mode) {
                case DisplacementMapFilterMode::color:
                    out = outside;
                    break;
                case DisplacementMapFilterMode::ignore:
                    out = source.at(x, y);
                    break;
                case DisplacementMapFilterMode::clamp:
                    // The right and bottom edges are excluded, hence the -1. The world must hold
                    // at least one pixel, or the bounds would be the wrong way round.
                    sx = std::clamp(sx, picture.worldLeft, picture.worldRight - 1);
                    sy = std::clamp(sy, picture.worldTop, picture.worldBottom - 1);
                    out = source.seen(sx, sy);
                    break;
                case DisplacementMapFilterMode::wrap:
                    // Wrapping counts from the world's corner, which may be negative in picture
                    // coordinates, so the corner is taken off first and added back afterwards.
                    out = source.seen(picture.worldLeft + wrap(sx - picture.worldLeft,
                                                               picture.worldRight - picture.worldLeft),
                                      picture.worldTop + wrap(sy - picture.worldTop,
                                                              picture.worldBottom - picture.worldTop));
                    break;
            }
        }
    }
}

// One box pass along a line of `count` values `step` apart, the window `radius` each side.
void boxLine(float* line, int count, std::ptrdiff_t step, int radius, std::vector<float>& scratch) {
    // The line is overwritten as the window moves, yet values must still be subtracted when they
    // leave it, so the sums use this copy. The buffer is the caller's, to be reused from line to
    // line.
    scratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        scratch[static_cast<std::size_t>(i)] = line[i * step];
    }
    // The divisor stays the full window at the ends as well, which is what makes the alpha fade
    // out towards the picture's border.
    const float window = static_cast<float>(2 * radius + 1);
    // Starts as the window around the first value, whose left half lies outside. The min() keeps a
    // radius longer than the line from reading past its end.
    float sum = 0;
    // Outside the picture the alpha is 0.
    for (int i = 0; i <= std::min(radius, count - 1); ++i) {
        sum += scratch[static_cast<std::size_t>(i)];
    }
    for (int i = 0; i < count; ++i) {
        line[i * step] = sum / window;
        const int add = i + radius + 1, drop = i - radius;
        if (add < count) {
            sum += scratch[static_cast<std::size_t>(add)];
        }
        if (drop >= 0) {
            sum -= scratch[static_cast<std::size_t>(drop)];
        }
    }
}

// The picture's alpha (0..1), box-blurred `quality` times.
std::vector<float> blurredAlpha(const Picture& picture, const DropShadowFilter& filter) {
    std::vector<float> alpha(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            alpha[static_cast<std::size_t>(y) * picture.width + x] =
                static_cast<float>(alphaOf(picture.at(x, y))) / 255.0F;
        }
    }
    // A blur of 4 or 5 gives radius 2, a window of 5 pixels; one below 2 gives radius 0, and that
    // axis is skipped.
    const int rx = std::max(0, static_cast<int>(filter.blurX) / 2);
    const int ry = std::max(0, static_cast<int>(filter.blurY) / 2);
    std::vector<float> scratch;
    // Each pass blurs the result of the one before, which smooths the box shape. With a quality of
    // 0 the alpha stays sharp.
    for (int pass = 0; pass < filter.quality; ++pass) {
        if (rx > 0) {
            for (int y = 0; y < picture.height; ++y) {
                boxLine(alpha.data() + static_cast<std::ptrdiff_t>(y) * picture.width, picture.width, 1, rx,
                        scratch);
            }
        }
        if (ry > 0) {
            for (int x = 0; x < picture.width; ++x) {
                // A column is a line whose neighbours lie one row, `picture.width` values, apart
                // in the packed alpha array.
                boxLine(alpha.data() + x, picture.height, picture.width, ry, scratch);
            }
        }
    }
    return alpha;
}

// Premultiplied a over b.
std::uint32_t over(std::uint32_t a, std::uint32_t b) {
    // What `a` leaves uncovered. With a's alpha at 128 and b's at 255, 127 is kept: (255 * 127 +
    // 127) / 255 gives 127, and the sum is a full 255.
    const std::uint32_t keep = 255 - alphaOf(a);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t c = (a >> shift & 0xFF) + ((b >> shift & 0xFF) * keep + 127) / 255;
        out |= std::min<std::uint32_t>(c, 255) << shift;
    }
    return out;
}

// A premultiplied pixel scaled by f (0..1).
std::uint32_t scaled(std::uint32_t p, double f) {
    std::uint32_t out = 0;
    // Alpha is scaled together with the colours, so the pixel stays premultiplied.
    for (int shift = 0; shift < 32; shift += 8) {
        out |= static_cast<std::uint32_t>(std::lround((p >> shift & 0xFF) * std::clamp(f, 0.0, 1.0)))
               << shift;
    }
    return out;
}

void dropShadow(Picture& picture, const DropShadowFilter& filter) {
    // Taken before the loop changes the picture. After this the loop reads just the pixel it is
    // about to write, so it needs no copy of the colours.
    const std::vector<float> blurred = blurredAlpha(picture, filter);
    const double radians = filter.angle * std::numbers::pi / 180;
    // The shadow moves by whole pixels. Rows grow downwards, so distance 4 at 90 degrees gives dx
    // 0 and dy 4, and at 45 degrees 2.83 rounds to 3 on both axes.
    const int dx = static_cast<int>(std::lround(filter.distance * std::cos(radians)));
    const int dy = static_cast<int>(std::lround(filter.distance * std::sin(radians)));
    const std::uint32_t tint = premultiply(filter.color, 1);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Moving the shadow by dx means looking dx back: the shadow at column 10 with dx 3
            // comes from the alpha at column 7. Places outside the picture cast none.
            const int sx = x - dx, sy = y - dy;
            const bool inside = sx >= 0 && sy >= 0 && sx < picture.width && sy < picture.height;
            double cover = inside ? blurred[static_cast<std::size_t>(sy) * picture.width + sx] : 0.0;
            std::uint32_t& pixel = picture.at(x, y);
            // Read before `pixel`, a reference into the picture, is written.
            const double objectAlpha = alphaOf(pixel) / 255.0;
            if (filter.inner) {
                // Inside the edge, where the moved picture does not reach.
                const double shade = std::min(1.0, (1 - cover) * filter.strength) * filter.alpha;
                // The object's alpha confines the shadow to the object.
                const std::uint32_t shadow = scaled(tint, shade * objectAlpha);
                pixel =
                    filter.knockout || filter.hideObject ? shadow : over(shadow, scaled(pixel, 1 - shade));
                continue;
            }
            // Strength works before the cap and alpha after it: cover 0.5 at strength 2 is full,
            // and an alpha of 0.5 then makes the shade 0.5. A high strength thus hardens the edge
            // without exceeding the filter's alpha.
            const double shade = std::min(1.0, cover * filter.strength) * filter.alpha;
            const std::uint32_t shadow = scaled(tint, shade);
            if (filter.knockout) {
                // The shadow is cut away by as much as the object covers, and the object itself is
                // not drawn.
                pixel = scaled(shadow, 1 - objectAlpha);
            } else if (filter.hideObject) {
                pixel = shadow;
            } else {
                pixel = over(pixel, shadow);
            }
        }
    }
}

// Must list the same filter types as run(): one missing here is turned away before run() could
// handle it.
bool known(const display::BitmapFilter& filter) {
    return dynamic_cast<const DisplacementMapFilter*>(&filter) != nullptr ||
           dynamic_cast<const DropShadowFilter*>(&filter) != nullptr;
}

void run(Picture& picture, const display::BitmapFilter& filter) {
    if (const auto* map = dynamic_cast<const DisplacementMapFilter*>(&filter)) {
        displace(picture, *map);
    } else if (const auto* shadow = dynamic_cast<const DropShadowFilter*>(&filter)) {
        dropShadow(picture, *shadow);
    }
}

}  // namespace

void FilterRenderer::apply(const BitmapData& source, const display::Rectangle& sourceRect, BitmapData& target,
                           const display::Point& destPoint, const display::BitmapFilter& filter) {
    // Both edges are floored, not the width: x 1.5 with width 2 covers columns 1 and 2.
    const int left = std::max(0, static_cast<int>(std::floor(sourceRect.x)));
    const int top = std::max(0, static_cast<int>(std::floor(sourceRect.y)));
    const int right = std::min(source.width(), static_cast<int>(std::floor(sourceRect.right())));
    const int bottom = std::min(source.height(), static_cast<int>(std::floor(sourceRect.bottom())));
    if (right <= left || bottom <= top) {
        return;
    }
    // Without this an unknown filter would still copy the unfiltered source area onto the target.
    if (!known(filter)) {
        return;
    }
    // Through a bitmap of its own, so that copyPixels() does the cutting and keeps an opaque target opaque.
    BitmapData result(right - left, bottom - top, true, 0);
    for (int y = top; y < bottom; ++y) {
        // Rows are taken to lie width() pixels apart, with no padding between them.
        const std::uint32_t* row = source.data() + static_cast<std::ptrdiff_t>(y) * source.width();
        std::copy(row + left, row + right,
                  result.data() + static_cast<std::ptrdiff_t>(y - top) * result.width());
    }
    Picture picture{result.data(), result.width(), result.height(), result.width()};
    run(picture, filter);
    // The source is no longer read by now, so it may be the very bitmap written here.
    target.copyPixels(result, result.rect(), destPoint);
}

// `stride` counts pixels, not bytes. An empty area, an empty world or an unknown filter leaves the
// pixels alone.
void FilterRenderer::applyInPlace(std::uint32_t* pixels, int width, int height, int stride,
                                  const display::Point& origin, const display::Rectangle& world,
                                  const display::BitmapFilter& filter) {
    if (width < 1 || height < 1 || !known(filter)) {
        return;
    }
    Picture picture{pixels, width, height, stride};
    picture.originX = static_cast<int>(std::floor(origin.x));
    picture.originY = static_cast<int>(std::floor(origin.y));
    // From device to picture coordinates: with the origin at 100, a world from 80 to 300 becomes
    // -20 to 200.
    picture.worldLeft = static_cast<int>(std::floor(world.left())) - picture.originX;
    picture.worldTop = static_cast<int>(std::floor(world.top())) - picture.originY;
    picture.worldRight = static_cast<int>(std::floor(world.right())) - picture.originX;
    picture.worldBottom = static_cast<int>(std::floor(world.bottom())) - picture.originY;
    // Clamp and wrap modes need a world of at least one pixel; wrapping would otherwise divide by
    // zero.
    if (picture.worldRight <= picture.worldLeft || picture.worldBottom <= picture.worldTop) {
        return;
    }
    run(picture, filter);
}

void FilterRenderer::apply(BitmapData& bitmap, const display::BitmapFilter& filter) {
    apply(bitmap, bitmap.rect(), bitmap, {}, filter);
}

}  // namespace platform::render
