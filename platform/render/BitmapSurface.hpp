#pragma once

#include <cairo.h>

#include "platform/display/BitmapData.hpp"

namespace platform::render {

// A cairo image surface over a bitmap's own pixels, so cairo draws into (or reads from) them in place.
// Whatever cairo drew is flushed back into the bitmap when this goes away.
class BitmapSurface {
public:
    explicit BitmapSurface(display::BitmapData& bitmap);
    // For reading only: nothing may draw into a surface made this way.
    explicit BitmapSurface(const display::BitmapData& bitmap);
    ~BitmapSurface();
    BitmapSurface(const BitmapSurface&) = delete;
    BitmapSurface& operator=(const BitmapSurface&) = delete;

    cairo_surface_t* get() const noexcept { return surface_; }

private:
    cairo_surface_t* surface_;
};

}  // namespace platform::render
