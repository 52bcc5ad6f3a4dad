/*
 * Lends a bitmap's pixel memory to cairo without copying it, so the bitmap must outlive the
 * surface; both constructors go through wrap(), and the destructor flushes before it releases.
 */
#include "platform/render/BitmapSurface.hpp"

#include <cstdint>

namespace platform::render {

namespace {

cairo_surface_t* wrap(std::uint32_t* pixels, const display::BitmapData& bitmap) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                            bitmap.width(), bitmap.height(), bitmap.stride());
    // The pixels may have changed since cairo last looked at them.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace

BitmapSurface::BitmapSurface(display::BitmapData& bitmap) : surface_(wrap(bitmap.data(), bitmap)) {}

// Cairo asks for a writable pointer even for reading, so the const comes off here.
BitmapSurface::BitmapSurface(const display::BitmapData& bitmap)
    : surface_(wrap(const_cast<std::uint32_t*>(bitmap.data()), bitmap)) {}

BitmapSurface::~BitmapSurface() {
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
}

}  // namespace platform::render
