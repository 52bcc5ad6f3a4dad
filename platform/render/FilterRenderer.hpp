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
};

}  // namespace platform::render
