#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/BitmapData.hpp"
#include "platform/render/PngWriter.hpp"
#include "support/PixelDistance.hpp"

namespace test_support {

// A PNG read into premultiplied ARGB, or null when it cannot be read.
inline std::unique_ptr<platform::display::BitmapData> readPng(const std::filesystem::path& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    auto bitmap = std::make_unique<platform::display::BitmapData>(width, height, true, 0);
    const unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        std::copy(row, row + width, bitmap->data() + static_cast<std::ptrdiff_t>(y) * width);
    }
    cairo_surface_destroy(surface);
    return bitmap;
}

// Compares a picture with the golden `<fixtures>/<folder>/<name>.png` within 2 levels a channel; on a
// mismatch, or while there is no golden, the picture drawn is left in the test's temporary folder to
// look at (and to copy in as the golden once it has been checked by eye).
inline void expectGolden(const platform::display::BitmapData& actual, const std::string& folder,
                         const std::string& name) {
    const char* fixtures = std::getenv("PP_FIXTURES");
    ASSERT_NE(fixtures, nullptr);
    const auto golden = readPng(std::filesystem::path(fixtures) / folder / (name + ".png"));
    const auto drawn = std::filesystem::path(::testing::TempDir()) / (name + ".png");
    bool same = golden && golden->width() == actual.width() && golden->height() == actual.height();
    for (int y = 0; same && y < actual.height(); ++y) {
        for (int x = 0; same && x < actual.width(); ++x) {
            same = channelDistance(golden->getPixel32(x, y), actual.getPixel32(x, y)) <= 2;
        }
    }
    if (!same) {
        platform::render::PngWriter::write(actual, drawn);
        FAIL() << name << " differs from its golden; drawn: " << drawn;
    }
}

}  // namespace test_support
