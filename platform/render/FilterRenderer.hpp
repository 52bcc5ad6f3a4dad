#pragma once

#include "platform/display/BitmapData.hpp"
#include "platform/display/BitmapFilter.hpp"
#include "platform/display/DisplacementMapFilter.hpp"
#include "platform/display/DropShadowFilter.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace platform::render {

// Runs bitmap filters on pixels.
//
// The picture a filter sees is `sourceRect` of the source (clipped to it); the result, as large as
// that picture, replaces the target's pixels from `destPoint` on, cut to the target. Source and
// target may be the same bitmap, the areas overlapping: the filter reads a copy. A drop shadow that
// falls outside the picture is cut with it. Filters of a kind this class does not know change nothing.
class FilterRenderer {
public:
    static void apply(const display::BitmapData& source, const display::Rectangle& sourceRect,
                      display::BitmapData& target, const display::Point& destPoint,
                      const display::BitmapFilter& filter);
    // The whole bitmap, in place.
    static void apply(display::BitmapData& bitmap, const display::BitmapFilter& filter);
    // Premultiplied pixels in place, rows `stride` pixels apart, the top left pixel at `origin` of the
    // device the filter works in (a displacement map is placed on that device). Only what lies outside
    // `world` (device pixels) counts as outside the picture; pixels within it beyond these are clear.
    static void applyInPlace(std::uint32_t* pixels, int width, int height, int stride,
                             const display::Point& origin, const display::Rectangle& world,
                             const display::BitmapFilter& filter);
};

}  // namespace platform::render
