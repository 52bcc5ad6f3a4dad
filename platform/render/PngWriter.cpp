/*
 * Wraps the bitmap in a cairo surface, has cairo encode it to the path, and turns a status other
 * than success into an exception carrying the path and cairo's reason.
 */
#include "platform/render/PngWriter.hpp"

#include <cairo.h>

#include <stdexcept>
#include <string>

#include "platform/render/BitmapSurface.hpp"

namespace platform::render {

void PngWriter::write(const display::BitmapData& bitmap, const std::filesystem::path& path) {
    const BitmapSurface surface(bitmap);
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));
    }
}

}  // namespace platform::render
