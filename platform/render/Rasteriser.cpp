#include "platform/render/Rasteriser.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/BitmapSurface.hpp"
#include "platform/render/FilterRenderer.hpp"
#include "platform/render/GraphicsPainter.hpp"
#include "platform/render/PngWriter.hpp"

namespace platform::render {

namespace {

using display::BlendMode;

cairo_matrix_t toCairo(const display::Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

cairo_operator_t operatorOf(BlendMode mode) {
    switch (mode) {
        case BlendMode::multiply:
            return CAIRO_OPERATOR_MULTIPLY;
        case BlendMode::screen:
            return CAIRO_OPERATOR_SCREEN;
        case BlendMode::lighten:
            return CAIRO_OPERATOR_LIGHTEN;
        case BlendMode::darken:
            return CAIRO_OPERATOR_DARKEN;
        case BlendMode::difference:
            return CAIRO_OPERATOR_DIFFERENCE;
        case BlendMode::add:
            return CAIRO_OPERATOR_ADD;
        case BlendMode::alpha:
            return CAIRO_OPERATOR_DEST_IN;
        case BlendMode::erase:
            return CAIRO_OPERATOR_DEST_OUT;
        case BlendMode::overlay:
            return CAIRO_OPERATOR_OVERLAY;
        case BlendMode::hardLight:
            return CAIRO_OPERATOR_HARD_LIGHT;
        case BlendMode::normal:
        case BlendMode::layer:
        case BlendMode::subtract:
        case BlendMode::invert:
            break;
    }
    return CAIRO_OPERATOR_OVER;
}

// Whether the bitmap still has pixels: a disposed one refuses every question.
bool usable(const display::BitmapData& data) {
    try {
        data.rect();
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

// Applies the transform to a group's pixels in place.
void transformGroup(cairo_pattern_t* group, const ColourTransform& colour) {
    cairo_surface_t* surface = nullptr;
    cairo_pattern_get_surface(group, &surface);
    cairo_surface_flush(surface);
    unsigned char* rows = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        std::transform(row, row + width, row, [&](std::uint32_t pixel) { return colour.apply(pixel); });
    }
    cairo_surface_mark_dirty(surface);
}

// Runs the node's filters, in order, over a group's pixels in place. They work in device pixels.
void filterGroup(cairo_pattern_t* group, const display::DisplayObject::Filters& filters) {
    cairo_surface_t* surface = nullptr;
    if (cairo_pattern_get_surface(group, &surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        return;
    }
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    if (width < 1 || height < 1 || width > display::BitmapData::MAX_SIDE ||
        height > display::BitmapData::MAX_SIDE ||
        static_cast<long long>(width) * height > display::BitmapData::MAX_PIXELS) {
        return;
    }
    unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    display::BitmapData picture(width, height, true, 0);
    const auto row = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
    };
    for (int y = 0; y < height; ++y) {
        std::copy(row(y), row(y) + width, picture.data() + static_cast<std::ptrdiff_t>(y) * width);
    }
    for (const auto& filter : filters) {
        FilterRenderer::apply(picture, *filter);
    }
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from = picture.data() + static_cast<std::ptrdiff_t>(y) * width;
        std::copy(from, from + width, row(y));
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

Rasteriser::Rasteriser(TextPainter textPainter) : textPainter_(std::move(textPainter)) {}

void Rasteriser::draw(const display::DisplayObject& source, display::BitmapData& target,
                      const display::Matrix& matrix, std::optional<display::Rectangle> clip, bool smoothing,
                      std::optional<ColourTransform> colour) const {
    const BitmapSurface surface(target);
    // Owned, so that a text painter that throws does not leak the context.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                     &cairo_destroy);
    cairo_t* cr = context.get();
    if (clip) {
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    const cairo_matrix_t m = toCairo(matrix);
    cairo_set_matrix(cr, &m);
    const Pass pass{cr, source.concatenatedMatrix().inverted().concat(matrix), smoothing};
    if (colour && *colour != ColourTransform{}) {
        cairo_push_group(cr);
        drawContent(pass, source);
        cairo_pattern_t* group = cairo_pop_group(cr);
        transformGroup(group, *colour);
        cairo_set_source(cr, group);
        cairo_paint(cr);
        cairo_pattern_destroy(group);
    } else {
        drawContent(pass, source);
    }
}

std::unique_ptr<display::BitmapData> Rasteriser::renderStage(const display::Stage& stage,
                                                             std::uint32_t background) const {
    auto bitmap = std::make_unique<display::BitmapData>(stage.stageWidth(), stage.stageHeight(), false,
                                                        0xFF000000 | background);
    draw(stage, *bitmap, stage.matrix(), std::nullopt, true);
    return bitmap;
}

void Rasteriser::saveStagePng(const display::Stage& stage, const std::filesystem::path& path,
                              std::uint32_t background) const {
    PngWriter::write(*renderStage(stage, background), path);
}

void Rasteriser::drawNode(const Pass& pass, const display::DisplayObject& node) const {
    if (!node.visible() || node.isMask()) {
        return;
    }
    cairo_t* cr = pass.cr;
    cairo_save(cr);
    const cairo_matrix_t m = toCairo(node.matrix());
    cairo_transform(cr, &m);
    const auto& mask = node.mask();
    const bool filtered = !node.filters().empty();
    // A cached node is composed as one picture, as its cache would be; no cache outlives the draw.
    const bool grouped =
        node.alpha() < 1 || node.blendMode() != BlendMode::normal || mask || filtered || node.cacheAsBitmap();
    if (!grouped) {
        drawContent(pass, node);
        cairo_restore(cr);
        return;
    }
    cairo_push_group(cr);
    if (mask) {
        cairo_push_group(cr);
        drawContent(pass, node);
        cairo_pattern_t* content = cairo_pop_group(cr);
        cairo_pattern_t* coverage = maskPattern(pass, *mask);
        cairo_set_source(cr, content);
        cairo_mask(cr, coverage);
        cairo_pattern_destroy(coverage);
        cairo_pattern_destroy(content);
    } else {
        drawContent(pass, node);
    }
    cairo_pattern_t* picture = cairo_pop_group(cr);
    if (filtered) {
        filterGroup(picture, node.filters());
    }
    cairo_set_source(cr, picture);
    cairo_pattern_destroy(picture);
    cairo_set_operator(cr, operatorOf(node.blendMode()));
    cairo_paint_with_alpha(cr, node.alpha());
    cairo_restore(cr);
}

void Rasteriser::drawContent(const Pass& pass, const display::DisplayObject& node) const {
    if (const auto* shape = dynamic_cast<const display::Shape*>(&node)) {
        GraphicsPainter(pass.cr).paint(shape->graphics());
    } else if (const auto* sprite = dynamic_cast<const display::Sprite*>(&node)) {
        GraphicsPainter(pass.cr).paint(sprite->graphics());
    } else if (const auto* bitmap = dynamic_cast<const display::Bitmap*>(&node)) {
        drawBitmap(pass, *bitmap);
    } else if (const auto* field = dynamic_cast<const display::TextField*>(&node)) {
        if (textPainter_) {
            cairo_save(pass.cr);
            textPainter_(pass.cr, *field);
            cairo_restore(pass.cr);
        }
    } else if (const auto* button = dynamic_cast<const display::SimpleButton*>(&node)) {
        if (button->shownState()) {
            drawNode(pass, *button->shownState());
        }
    }
    drawChildren(pass, node);
}

void Rasteriser::drawChildren(const Pass& pass, const display::DisplayObject& node) const {
    if (const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&node)) {
        for (const auto& child : container->children()) {
            drawNode(pass, *child);
        }
    }
}

void Rasteriser::drawBitmap(const Pass& pass, const display::Bitmap& bitmap) const {
    const auto& data = bitmap.bitmapData();
    if (!data || !usable(*data)) {
        return;
    }
    const BitmapSurface surface(*data);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface.get());
    cairo_pattern_set_filter(
        pattern, pass.smoothing && bitmap.smoothing() ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // Padding keeps the edge pixels solid; the rectangle below cuts the picture to the bitmap.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(pass.cr, pattern);
    cairo_rectangle(pass.cr, 0, 0, data->width(), data->height());
    cairo_fill(pass.cr);
    cairo_pattern_destroy(pattern);
}

cairo_pattern_t* Rasteriser::maskPattern(const Pass& pass, const display::DisplayObject& mask) const {
    cairo_t* cr = pass.cr;
    // The group is ended under the masked node's transform, which cairo_mask() will apply to it.
    cairo_push_group(cr);
    cairo_save(cr);
    const cairo_matrix_t m = toCairo(mask.concatenatedMatrix().concat(pass.rootToDevice));
    cairo_set_matrix(cr, &m);
    drawContent(pass, mask);
    cairo_restore(cr);
    return cairo_pop_group(cr);
}

}  // namespace platform::render
