#include "platform/render/Rasteriser.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/BitmapSurface.hpp"
#include "platform/render/FilterRenderer.hpp"
#include "platform/render/GraphicsPainter.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/TurnedBitmapPainter.hpp"

namespace platform::render {

namespace {

using display::BlendMode;

// cairo's fields run xx, yx, xy, yy, x0, y0, the same order as a, b, c, d, tx, ty; deviceMatrix()
// copies them back.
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
            // DEST_IN and DEST_OUT add none of the node's colour: its alpha only decides how much
            // of what is already there stays.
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
        // Asked only to see whether it throws; drawBitmap() needs the answer before it reads sizes
        // or pixels.
        data.rect();
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

// Applies the transform to a group's pixels in place.
void transformGroup(cairo_pattern_t* group, const ColourTransform& colour) {
    cairo_surface_t* surface = nullptr;
    // The surface still belongs to the pattern, so it is not destroyed here. Writing its pixels
    // directly needs the flush before and the mark after, or cairo may go on using stale contents.
    cairo_pattern_get_surface(group, &surface);
    cairo_surface_flush(surface);
    unsigned char* rows = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        // The stride counts bytes, so the row is found on the byte pointer before the cast to
        // pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        std::transform(row, row + width, row, [&](std::uint32_t pixel) { return colour.apply(pixel); });
    }
    cairo_surface_mark_dirty(surface);
}

// Runs the node's filters, in order, over a picture's pixels where they lie. They work in device
// pixels; `world` is the whole device.
void filterSurface(cairo_surface_t* surface, const display::DisplayObject::Filters& filters,
                   const display::Rectangle& world) {
    // Only an image surface has pixels in memory to work on; a picture on another kind stays
    // unfiltered.
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        return;
    }
    cairo_surface_flush(surface);
    double offsetX = 0, offsetY = 0;
    // A group's surface covers just its clipped area and tells where through its device offset.
    // One starting at device x 30 has offset -30, so the negated offset is the device position of
    // its first pixel. A kept picture has offset 0.
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / static_cast<int>(sizeof(std::uint32_t));
    for (const auto& filter : filters) {
        FilterRenderer::applyInPlace(pixels, cairo_image_surface_get_width(surface),
                                     cairo_image_surface_get_height(surface), stride, {-offsetX, -offsetY},
                                     world, *filter);
    }
    cairo_surface_mark_dirty(surface);
}

// Inside a group this still gives positions on the outer device, since cairo puts the group's
// shift in its surface and not in this matrix. That is why bounds, clips and worlds can be
// compared across groups.
display::Matrix deviceMatrix(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

// What a context draws on, as pixels to write straight into: an ARGB32 image surface, cut by a clip
// of whole-pixel rectangles, drawn on by compositing over.
struct DirectTarget {
    cairo_surface_t* surface;
    TurnedBitmapPainter::Pixels pixels;
    // From the device's pixels to the surface's (a group's surface starts where the group does).
    double offsetX, offsetY;
    std::vector<TurnedBitmapPainter::Box> clip;
};

std::optional<DirectTarget> directTarget(cairo_t* cr) {
    cairo_surface_t* surface = cairo_get_group_target(cr);
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        return std::nullopt;
    }
    DirectTarget target{surface,
                        {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                         cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                         cairo_image_surface_get_stride(surface) / static_cast<int>(sizeof(std::uint32_t))},
                        0,
                        0,
                        {}};
    if (target.pixels.data == nullptr) {
        return std::nullopt;
    }
    cairo_surface_get_device_offset(surface, &target.offsetX, &target.offsetY);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    // A clip cairo cannot give as rectangles (turned, or on fractions of pixels) is left to cairo.
    const bool representable = list->status == CAIRO_STATUS_SUCCESS;
    for (int k = 0; representable && k < list->num_rectangles; ++k) {
        const cairo_rectangle_t& r = list->rectangles[k];
        target.clip.push_back({static_cast<int>(r.x + target.offsetX), static_cast<int>(r.y + target.offsetY),
                               static_cast<int>(r.x + r.width + target.offsetX),
                               static_cast<int>(r.y + r.height + target.offsetY)});
    }
    cairo_rectangle_list_destroy(list);
    if (!representable) {
        return std::nullopt;
    }
    return target;
}

// Where a bitmap drawn under the context's matrix with `filter` takes the turned bitmap's own path:
// smoothed, turned without skew, its sides antialiased as cairo's default does, onto pixels it can
// write straight into.
std::optional<DirectTarget> turnedTarget(cairo_t* cr, cairo_filter_t filter) {
    if (filter != CAIRO_FILTER_BILINEAR || cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT ||
        !TurnedBitmapPainter::fits(deviceMatrix(cr))) {
        return std::nullopt;
    }
    return directTarget(cr);
}

// A smoothed bitmap turned on the device resampled by our own path, which does what cairo's general
// bilinear path does at a fraction of its cost; false when it does not serve.
bool paintTurned(cairo_t* cr, const display::BitmapData& data, cairo_filter_t filter) {
    const auto target = turnedTarget(cr, filter);
    if (!target) {
        return false;
    }
    const display::Matrix toTarget =
        deviceMatrix(cr).concat(display::Matrix{}.translate(target->offsetX, target->offsetY));
    const TurnedBitmapPainter::SourcePixels source{data.data(), data.width(), data.height(),
                                                   data.stride() / static_cast<int>(sizeof(std::uint32_t))};
    cairo_surface_flush(target->surface);
    for (const auto& box : target->clip) {
        TurnedBitmapPainter::paint(source, target->pixels, toTarget, box);
    }
    cairo_surface_mark_dirty(target->surface);
    return true;
}

// Fills the bitmap's rectangle, in the current user space, with its pixels.
void fillBitmap(cairo_t* cr, const display::BitmapData& data, cairo_filter_t filter) {
    if (paintTurned(cr, data, filter)) {
        return;
    }
    const BitmapSurface surface(data);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface.get());
    cairo_pattern_set_filter(pattern, filter);
    // Padding keeps the edge pixels solid; the rectangle below cuts the picture to the bitmap.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, 0, 0, data.width(), data.height());
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

cairo_filter_t filterOf(bool smoothing, const display::Bitmap& bitmap) {
    return smoothing && bitmap.smoothing() ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST;
}

// Pixman composites runs of this many pixels with vector code and their unaligned ends pixel by pixel,
// which rounds a few levels differently: a part redrawn has its sides across on these boundaries.
constexpr int RUN = 8;

// Whole pixels covering `r`.
display::Rectangle wholePixels(const display::Rectangle& r) {
    // Rounds outwards: 1.2 to 3.7 becomes left 1 and width 3, so a partly covered pixel is not
    // lost.
    const double left = std::floor(r.left()), top = std::floor(r.top());
    return {left, top, std::ceil(r.right()) - left, std::ceil(r.bottom()) - top};
}

// Whether the clip cuts `bounds` along a side that lies inside the world: along the world's own sides
// a part of the frame is cut as the whole frame is.
bool cutInside(const display::Rectangle& bounds, const display::Rectangle& clip,
               const display::Rectangle& world) {
    // In a world from 0 to 800 with a clip from 100 to 200, bounds from 90 to 150 are cut on the
    // left and count. With a clip starting at 0, bounds from -10 do not, as the world ends there
    // too.
    return (bounds.left() < clip.left() && clip.left() > world.left()) ||
           (bounds.top() < clip.top() && clip.top() > world.top()) ||
           (bounds.right() > clip.right() && clip.right() < world.right()) ||
           (bounds.bottom() > clip.bottom() && clip.bottom() < world.bottom());
}

// Whether a picture of that many pixels may be kept.
bool keepable(const display::Rectangle& box) {
    // Both sides and their product must fit, and an empty box fails at once. Callers check this
    // before pictureOf(), which turns the sizes into ints and allocates them.
    return box.width >= 1 && box.height >= 1 && box.width <= display::BitmapData::MAX_SIDE &&
           box.height <= display::BitmapData::MAX_SIDE &&
           box.width * box.height <= display::BitmapData::MAX_PIXELS;
}

// A new picture of `box` (device pixels) with what `paint` draws on a context whose user space maps
// onto the device by `toDevice`.
PictureCache::Surface pictureOf(const display::Rectangle& box, const display::Matrix& toDevice,
                                const std::function<void(cairo_t*)>& paint) {
    PictureCache::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(box.width),
                                                             static_cast<int>(box.height)));
    // Owned, so that a text painter that throws does not leak the context.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                     &cairo_destroy);
    // Moves the box's top left to pixel 0, 0 of the picture: with box.x at -3 and tx at 0, the
    // user-space origin lands at x 3.
    const cairo_matrix_t m{toDevice.a, toDevice.b,          toDevice.c,
                           toDevice.d, toDevice.tx - box.x, toDevice.ty - box.y};
    cairo_set_matrix(context.get(), &m);
    paint(context.get());
    cairo_surface_flush(surface.get());
    return surface;
}

// Puts a kept picture down with its top left on a device pixel.
void paintKept(cairo_t* cr, cairo_surface_t* surface, double x, double y, cairo_operator_t op, double alpha) {
    // The identity matrix makes x and y device pixels, and at whole positions the nearest filter
    // copies pixel for pixel. The caller's clip stays in force, so a picture kept whole still
    // shows only where this draw may paint.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, surface, x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_set_operator(cr, op);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace

// The cache sits behind a pointer, which lets the const drawing methods fill it. It starts empty,
// so kept pictures help only where one rasteriser makes several draws.
Rasteriser::Rasteriser(TextPainter textPainter)
    : textPainter_(std::move(textPainter)), kept_(std::make_shared<PictureCache>()) {}

// The world is the target's whole rectangle, so pictures made apart reach up to the target's edges
// even where the clip shows less.
void Rasteriser::draw(const display::DisplayObject& source, display::BitmapData& target,
                      const display::Matrix& matrix, std::optional<display::Rectangle> clip, bool smoothing,
                      std::optional<ColourTransform> colour) const {
    drawOn(source, target, matrix, clip, smoothing, colour, target.rect());
}

// Draws the source as a root: its own matrix, alpha, visibility, mask, filters and blend mode are
// left out, because it goes straight to drawContent() and not through drawNode().
void Rasteriser::drawOn(const display::DisplayObject& source, display::BitmapData& target,
                        const display::Matrix& matrix, std::optional<display::Rectangle> clip, bool smoothing,
                        std::optional<ColourTransform> colour, const display::Rectangle& world) const {
    // Once per draw and not per node, since the cache measures idleness in draws.
    kept_->nextDraw();
    const BitmapSurface surface(target);
    // Owned, so that a text painter that throws does not leak the context.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                     &cairo_destroy);
    cairo_t* cr = context.get();
    // Used to skip nodes and to tell what is cut, so it is rounded outwards: a clip from 10.5 to
    // 30.5 gives 10 to 31. The cairo clip below keeps the exact edges.
    const display::Rectangle area = clip ? wholePixels(target.rect().intersection(*clip)) : target.rect();
    if (area.isEmpty()) {
        return;
    }
    // Must come before the matrix is set, as the clip is given in target pixels.
    if (clip) {
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    const cairo_matrix_t m = toCairo(matrix);
    cairo_set_matrix(cr, &m);
    // Undoing the source's place in its tree and then applying `matrix` takes root coordinates to
    // the device; maskPattern() needs this. With the source at x 100 and a matrix scaling by 2,
    // root x 110 is x 10 in the source and 20 on the device.
    const Pass pass{cr, source.concatenatedMatrix().inverted().concat(matrix), smoothing, area, world};
    if (colour && *colour != ColourTransform{}) {
        // The transform must see the source alone, without what the target already holds, so the
        // source goes into a group first.
        cairo_push_group(cr);
        drawContent(pass, source);
        cairo_pattern_t* group = cairo_pop_group(cr);
        transformGroup(group, *colour);
        cairo_set_source(cr, group);
        cairo_paint(cr);
        // The context holds its own reference to the source pattern, so this gives up only the one
        // from the pop.
        cairo_pattern_destroy(group);
    } else {
        drawContent(pass, source);
    }
}

std::unique_ptr<display::BitmapData> Rasteriser::renderStage(const display::Stage& stage,
                                                             std::uint32_t background) const {
    // Setting the top byte makes the background opaque: 0x336699 becomes 0xFF336699.
    auto bitmap = std::make_unique<display::BitmapData>(stage.stageWidth(), stage.stageHeight(), false,
                                                        0xFF000000 | background);
    // The stage's matrix is passed in because draw() does not apply the source's own.
    draw(stage, *bitmap, stage.matrix(), std::nullopt, true);
    return bitmap;
}

void Rasteriser::saveStagePng(const display::Stage& stage, const std::filesystem::path& path,
                              std::uint32_t background) const {
    PngWriter::write(*renderStage(stage, background), path);
}

// Tries the ways to composite a node in order: a kept picture if it is cached, straight onto the
// target if it is opaque and has no effects, a single faded fill, and otherwise a group.
// drawCached() and drawFaded() return false before painting anything, so the next way can take
// over. Skipping a node skips its whole subtree.
void Rasteriser::drawNode(const Pass& pass, const display::DisplayObject& node) const {
    if (!node.visible() || node.isMask()) {
        return;
    }
    cairo_t* cr = pass.cr;
    cairo_save(cr);
    const cairo_matrix_t m = toCairo(node.matrix());
    cairo_transform(cr, &m);
    const display::Matrix toDevice = deviceMatrix(cr);
    const display::Rectangle bounds = node.paintedBounds(toDevice);
    const bool effects = node.mask() || !node.filters().empty() || node.blendMode() != BlendMode::normal;
    if (!bounds.intersects(pass.clip) || (node.alpha() == 0 && !effects)) {
        // Nothing of it would show.
    } else if (node.cacheAsBitmap() && drawCached(pass, node, toDevice)) {
    } else if (!effects && node.alpha() >= 1) {
        drawContent(pass, node);
    } else if (effects || !drawFaded(pass, node)) {
        drawGrouped(pass, node, bounds);
    }
    cairo_restore(cr);
}

void Rasteriser::drawGrouped(const Pass& pass, const display::DisplayObject& node,
                             const display::Rectangle& bounds) const {
    // The whole picture, not only what the clip lets through: cairo draws strokes cut by a group's
    // edge a few levels differently, and filters read around the pixels they write.
    const display::Rectangle area = wholePixels(bounds).intersection(pass.world);
    // drawPicture() leaves out blend mode and alpha; they apply once, to the finished group.
    drawInGroup(
        pass, area, [&](const Pass& inner) { drawPicture(inner, node); }, operatorOf(node.blendMode()),
        node.alpha());
}

// Draws the node with its mask and filters. The current target must hold nothing else, because the
// filters run over all its pixels.
void Rasteriser::drawPicture(const Pass& pass, const display::DisplayObject& node) const {
    cairo_t* cr = pass.cr;
    if (const auto& mask = node.mask()) {
        // The content is closed off in its own group before the mask is drawn, so that the two
        // meet only in cairo_mask(), which scales the content by the mask's alpha.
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
    // Filters come after the mask, so they work from the masked edge and may spread past it.
    if (!node.filters().empty()) {
        // With the mask's groups popped, this is the group drawInGroup() opened, or the picture
        // itself under drawCached(), where no group is open.
        filterSurface(cairo_get_group_target(cr), node.filters(), pass.world);
    }
}

bool Rasteriser::drawCached(const Pass& pass, const display::DisplayObject& node,
                            const display::Matrix& toDevice) const {
    const auto alive = node.weak_from_this().lock();
    display::Matrix linear = toDevice;
    linear.tx = 0;
    linear.ty = 0;
    const display::Rectangle full = wholePixels(node.paintedBounds(linear));
    if (!alive || !keepable(full)) {
        return false;
    }
    const display::Matrix maskPlacement =
        node.mask() ? node.mask()->concatenatedMatrix().concat(node.concatenatedMatrix().inverted())
                    : display::Matrix{};
    PictureCache::Entry& kept = kept_->entry(PictureCache::Kind::picture, node, alive);
    // Filters read around what they write: a filtered picture is kept whole and drawn again whole.
    const bool whole = !node.filters().empty();
    if (!kept.tracker || kept.key != linear || kept.maskPlacement != maskPlacement ||
        kept.smoothing != pass.smoothing || kept.whole != whole) {
        kept.surface.reset();
        kept.tracker = std::make_unique<display::DirtyTracker>();
        kept.key = linear;
        kept.maskPlacement = maskPlacement;
        kept.smoothing = pass.smoothing;
        kept.whole = whole;
    }
    const double placeX = std::round(toDevice.tx), placeY = std::round(toDevice.ty);
    // Only the part that lies on the target is kept, unless filters need the whole picture.
    const display::Rectangle visible = whole
                                           ? full
                                           : full.intersection({pass.world.x - placeX, pass.world.y - placeY,
                                                                pass.world.width, pass.world.height});
    const Picture picture{pass, node, toDevice, full};
    if (kept.surface && kept.stamp != node.treeStamp()) {
        if (whole) {
            kept.surface.reset();
        } else {
            // One change inside the subtree redraws only the parts of the picture it touched.
            for (const auto& part : kept.tracker->collectPicture(node, linear, full)) {
                redrawPart(picture, kept, part);
            }
        }
    } else if (!kept.surface) {
        kept.tracker->collectPicture(node, linear, full);
    }
    kept.stamp = node.treeStamp();
    if (visible.isEmpty()) {
        kept.surface.reset();
        return true;
    }
    const display::Rectangle before{static_cast<double>(kept.x), static_cast<double>(kept.y),
                                    kept.surface ? static_cast<double>(kept.width) : 0.0,
                                    kept.surface ? static_cast<double>(kept.height) : 0.0};
    if (!kept.surface || before != visible) {
        follow(picture, kept, visible);
    }
    paintKept(pass.cr, kept.surface.get(), placeX + kept.x, placeY + kept.y, operatorOf(node.blendMode()),
              node.alpha());
    return true;
}

void Rasteriser::follow(const Picture& picture, PictureCache::Entry& kept,
                        const display::Rectangle& visible) const {
    PictureCache::Surface surface(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(visible.width), static_cast<int>(visible.height)));
    const display::Rectangle overlap =
        kept.surface
            ? visible.intersection({static_cast<double>(kept.x), static_cast<double>(kept.y),
                                    static_cast<double>(kept.width), static_cast<double>(kept.height)})
            : display::Rectangle{};
    if (!overlap.isEmpty()) {
        // What stays in view is moved over, not drawn again.
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                         &cairo_destroy);
        cairo_set_source_surface(context.get(), kept.surface.get(), kept.x - visible.x, kept.y - visible.y);
        cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_NEAREST);
        cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
        cairo_rectangle(context.get(), overlap.x - visible.x, overlap.y - visible.y, overlap.width,
                        overlap.height);
        cairo_fill(context.get());
    }
    kept.surface = std::move(surface);
    kept.x = static_cast<int>(visible.x);
    kept.y = static_cast<int>(visible.y);
    kept.width = static_cast<int>(visible.width);
    kept.height = static_cast<int>(visible.height);
    if (overlap.isEmpty()) {
        redrawPart(picture, kept, visible);
        return;
    }
    // The bands above and below what stayed, then the pieces beside it.
    const display::Rectangle parts[] = {
        {visible.x, visible.y, visible.width, overlap.y - visible.y},
        {visible.x, overlap.bottom(), visible.width, visible.bottom() - overlap.bottom()},
        {visible.x, overlap.y, overlap.x - visible.x, overlap.height},
        {overlap.right(), overlap.y, visible.right() - overlap.right(), overlap.height},
    };
    for (const auto& part : parts) {
        if (!part.isEmpty()) {
            redrawPart(picture, kept, part);
        }
    }
}

void Rasteriser::redrawPart(const Picture& picture, PictureCache::Entry& kept,
                            const display::Rectangle& part) const {
    const display::Rectangle box{static_cast<double>(kept.x), static_cast<double>(kept.y),
                                 static_cast<double>(kept.width), static_cast<double>(kept.height)};
    const display::Rectangle area = part.intersection(box);
    if (area.isEmpty() || !kept.surface) {
        return;
    }
    // In the surface's own pixels, its sides on pixman's vector runs across (see StageRenderer).
    const int left = (static_cast<int>(area.x - box.x) / RUN) * RUN;
    const int right = std::min(kept.width, (static_cast<int>(area.right() - box.x) + RUN - 1) / RUN * RUN);
    const display::Rectangle local{static_cast<double>(left), area.y - box.y,
                                   static_cast<double>(right - left), area.height};
    const display::Rectangle world{picture.full.x - box.x, picture.full.y - box.y, picture.full.width,
                                   picture.full.height};
    cairo_surface_t* surface = kept.surface.get();
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface), &cairo_destroy);
    cairo_t* cr = context.get();
    cairo_rectangle(cr, local.x, local.y, local.width, local.height);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    const display::Matrix& m = kept.key;
    const cairo_matrix_t toSurface{m.a, m.b, m.c, m.d, -box.x, -box.y};
    cairo_set_matrix(cr, &toSurface);
    const display::Matrix shift =
        display::Matrix{}.translate(-picture.toDevice.tx - box.x, -picture.toDevice.ty - box.y);
    drawPicture(Pass{cr, picture.pass.rootToDevice.concat(shift), picture.pass.smoothing, local, world},
                picture.node);
    cairo_surface_flush(surface);
}

// Fades by painting with a lower alpha, without a group. That is right only for a single fill: two
// opaque shapes painted one by one at 0.5 would cover 0.75 where they overlap, while a group keeps
// 0.5 throughout. Hence a sprite with children is refused too.
bool Rasteriser::drawFaded(const Pass& pass, const display::DisplayObject& node) const {
    const display::Graphics* graphics = nullptr;
    if (const auto* shape = dynamic_cast<const display::Shape*>(&node)) {
        graphics = &shape->graphics();
    } else if (const auto* sprite = dynamic_cast<const display::Sprite*>(&node);
               sprite && sprite->numChildren() == 0) {
        graphics = &sprite->graphics();
    }
    if (graphics == nullptr || !GraphicsPainter::isSingleFill(*graphics)) {
        return false;
    }
    GraphicsPainter(pass.cr, node.alpha()).paint(*graphics);
    return true;
}

void Rasteriser::drawContent(const Pass& pass, const display::DisplayObject& node) const {
    const display::Graphics* graphics = nullptr;
    if (const auto* shape = dynamic_cast<const display::Shape*>(&node)) {
        graphics = &shape->graphics();
    } else if (const auto* sprite = dynamic_cast<const display::Sprite*>(&node)) {
        graphics = &sprite->graphics();
    }
    if (graphics != nullptr) {
        if (!graphics->commands().empty()) {
            drawUncut(pass, node, [&](const Pass& on) { GraphicsPainter(on.cr).paint(*graphics); });
        }
    } else if (const auto* bitmap = dynamic_cast<const display::Bitmap*>(&node)) {
        // A bitmap that is not turned fills a box, which a clip cuts exactly; our own path for a turned
        // smoothed one draws each pixel as in the whole frame.
        const display::Matrix toDevice = deviceMatrix(pass.cr);
        if ((toDevice.b == 0 && toDevice.c == 0) ||
            turnedTarget(pass.cr, filterOf(pass.smoothing, *bitmap))) {
            drawBitmap(pass, *bitmap);
        } else {
            drawUncut(pass, node, [&](const Pass& on) { drawBitmap(on, *bitmap); });
        }
    } else if (const auto* field = dynamic_cast<const display::TextField*>(&node)) {
        if (textPainter_) {
            drawUncut(pass, node, [&](const Pass& on) {
                cairo_save(on.cr);
                textPainter_(on.cr, *field);
                cairo_restore(on.cr);
            });
        }
    } else if (const auto* button = dynamic_cast<const display::SimpleButton*>(&node)) {
        if (button->shownState()) {
            drawNode(pass, *button->shownState());
        }
    }
    drawChildren(pass, node);
}

// Paints directly unless the clip cuts the drawing inside the world. A cut one is drawn whole, up
// to the world's edges, and then shown through the clip, so a partial redraw gives the same pixels
// as a full one.
void Rasteriser::drawUncut(const Pass& pass, const display::DisplayObject& node,
                           const std::function<void(const Pass&)>& paint) const {
    cairo_t* cr = pass.cr;
    const display::Matrix toDevice = deviceMatrix(cr);
    const display::Rectangle bounds = wholePixels(node.paintedBounds(toDevice));
    if (!cutInside(bounds, pass.clip, pass.world)) {
        paint(pass);
        return;
    }
    const display::Rectangle area = bounds.intersection(pass.world);
    const auto alive = node.weak_from_this().lock();
    if (!alive || !keepable(area)) {
        drawInGroup(pass, area, paint);
        return;
    }
    // Kept, since a node cut by one frame's rectangles is mostly cut by the next one's too.
    PictureCache::Entry& kept = kept_->entry(PictureCache::Kind::uncut, node, alive);
    // Compares the content stamp, as children are not in this picture, and the full matrix with
    // its translation: unlike in drawCached(), a moved node is drawn anew, because its exact
    // position within a pixel counts.
    const bool current = kept.surface && kept.stamp == node.contentStamp() && kept.key == toDevice &&
                         kept.x == static_cast<int>(area.x) && kept.y == static_cast<int>(area.y) &&
                         kept.smoothing == pass.smoothing;
    if (!current) {
        const display::Rectangle whole{0, 0, area.width, area.height};
        const display::Matrix shift = display::Matrix{}.translate(-area.x, -area.y);
        kept.surface = pictureOf(area, toDevice, [&](cairo_t* cr) {
            paint(Pass{cr, pass.rootToDevice.concat(shift), pass.smoothing, whole, whole});
        });
        kept.stamp = node.contentStamp();
        kept.key = toDevice;
        kept.x = static_cast<int>(area.x);
        kept.y = static_cast<int>(area.y);
        kept.smoothing = pass.smoothing;
    }
    paintKept(cr, kept.surface.get(), kept.x, kept.y, CAIRO_OPERATOR_OVER, 1);
}

// Draws `paint` into a group covering all of `area`, then composites it under the caller's clip.
// An empty area paints nothing.
void Rasteriser::drawInGroup(const Pass& pass, const display::Rectangle& area,
                             const std::function<void(const Pass&)>& paint, cairo_operator_t op,
                             double alpha) const {
    if (area.isEmpty()) {
        return;
    }
    cairo_t* cr = pass.cr;
    const display::Matrix toDevice = deviceMatrix(cr);
    cairo_save(cr);
    // cairo sizes a group by the clip in force, so the caller's clip is swapped for `area` first;
    // the restore below brings it back before the group is painted.
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    const cairo_matrix_t m = toCairo(toDevice);
    // Restored before the push because `paint` draws in the node's user space, and the popped
    // pattern is placed by the matrix in force, which is the same one after the restore.
    cairo_set_matrix(cr, &m);
    cairo_push_group(cr);
    Pass inner = pass;
    // Without this, nodes outside the old clip would be skipped and missing from the group.
    inner.clip = area;
    paint(inner);
    cairo_pattern_t* picture = cairo_pop_group(cr);
    cairo_restore(cr);
    cairo_set_source(cr, picture);
    cairo_pattern_destroy(picture);
    // Operator and source stay set on the context, so a caller that passes a blend mode must save
    // around the call, as drawNode() does.
    cairo_set_operator(cr, op);
    cairo_paint_with_alpha(cr, alpha);
}

namespace {

// How far down a child's tree an opaque cover is looked for.
constexpr int COVER_DEPTH = 4;

bool within(const display::Rectangle& inner, const display::Rectangle& outer) {
    return inner.left() >= outer.left() && inner.top() >= outer.top() && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool covers(const display::DisplayObject& node, const display::Matrix& toDevice,
            const display::Rectangle& clip, int depth);

// Whether what the node itself shows, or one of its children, paints all of `clip` opaque.
bool contentCovers(const display::DisplayObject& node, const display::Matrix& toDevice,
                   const display::Rectangle& clip, int depth) {
    if (const auto* bitmap = dynamic_cast<const display::Bitmap*>(&node)) {
        const auto& data = bitmap->bitmapData();
        if (!data || !usable(*data) || toDevice.b != 0 || toDevice.c != 0 || !data->opaque()) {
            return false;
        }
        // Only whole pixels inside the bitmap's box are painted fully.
        const display::Rectangle box = toDevice.transformRect(data->rect());
        const double left = std::ceil(box.left()), top = std::ceil(box.top());
        return within(clip, {left, top, std::floor(box.right()) - left, std::floor(box.bottom()) - top});
    }
    const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&node);
    if (container == nullptr || depth == 0) {
        return false;
    }
    const auto& children = container->children();
    return std::any_of(children.rbegin(), children.rend(), [&](const auto& child) {
        return covers(*child, child->matrix().concat(toDevice), clip, depth - 1);
    });
}

// Whether `node`, placed on the device by `toDevice`, paints every pixel of `clip` opaque for certain:
// a plain node (shown, alpha 1, normal blend, no mask or filters) that is an opaque bitmap not turned,
// or holds a child that covers. Nothing below it shows there.
bool covers(const display::DisplayObject& node, const display::Matrix& toDevice,
            const display::Rectangle& clip, int depth) {
    if (!node.visible() || node.isMask() || node.alpha() < 1 || node.blendMode() != BlendMode::normal ||
        node.mask() || !node.filters().empty() || !within(clip, node.paintedBounds(toDevice))) {
        return false;
    }
    if (node.cacheAsBitmap()) {
        // Its picture is put down on whole pixels when it can be kept, else drawn where it lies.
        display::Matrix placed = toDevice;
        placed.tx = std::round(toDevice.tx);
        placed.ty = std::round(toDevice.ty);
        return contentCovers(node, placed, clip, depth) && contentCovers(node, toDevice, clip, depth);
    }
    return contentCovers(node, toDevice, clip, depth);
}

}  // namespace

void Rasteriser::drawChildren(const Pass& pass, const display::DisplayObject& node) const {
    const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&node);
    if (container == nullptr) {
        return;
    }
    const auto& children = container->children();
    // The children below the topmost one that covers the whole clip opaquely are not drawn.
    const display::Matrix toDevice = deviceMatrix(pass.cr);
    auto first = children.begin();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (covers(**child, (*child)->matrix().concat(toDevice), pass.clip, COVER_DEPTH)) {
            first = std::prev(child.base());
            break;
        }
    }
    for (auto child = first; child != children.end(); ++child) {
        drawNode(pass, **child);
    }
}

void Rasteriser::drawBitmap(const Pass& pass, const display::Bitmap& bitmap) const {
    const auto& data = bitmap.bitmapData();
    if (!data || !usable(*data)) {
        return;
    }
    const cairo_filter_t filter = filterOf(pass.smoothing, bitmap);
    const display::Matrix toDevice = deviceMatrix(pass.cr);
    const auto alive = bitmap.weak_from_this().lock();
    const bool translated = toDevice.a == 1 && toDevice.b == 0 && toDevice.c == 0 && toDevice.d == 1;
    if (translated || !alive) {
        fillBitmap(pass.cr, *data, filter);
        return;
    }
    // The scaled copy is made the second time the bitmap is drawn the same way, so that one turning
    // every frame is not copied in vain. It keeps the position within a pixel, so that it matches.
    display::Matrix key = toDevice;
    key.tx -= std::floor(toDevice.tx);
    key.ty -= std::floor(toDevice.ty);
    PictureCache::Entry& kept = kept_->entry(PictureCache::Kind::scaledBitmap, bitmap, alive);
    const bool same = kept.source == data.get() && kept.stamp == data->revision() && kept.key == key &&
                      kept.smoothing == (filter == CAIRO_FILTER_BILINEAR);
    if (same && !kept.surface) {
        const display::Rectangle box = wholePixels(key.transformRect(data->rect()));
        if (keepable(box)) {
            kept.surface = pictureOf(box, key, [&](cairo_t* cr) { fillBitmap(cr, *data, filter); });
            kept.x = static_cast<int>(box.x);
            kept.y = static_cast<int>(box.y);
        }
    }
    if (same && kept.surface) {
        paintKept(pass.cr, kept.surface.get(), std::floor(toDevice.tx) + kept.x,
                  std::floor(toDevice.ty) + kept.y, CAIRO_OPERATOR_OVER, 1);
        return;
    }
    if (!same) {
        kept.surface.reset();
        kept.source = data.get();
        kept.stamp = data->revision();
        kept.key = key;
        kept.smoothing = filter == CAIRO_FILTER_BILINEAR;
    }
    fillBitmap(pass.cr, *data, filter);
}

// Returns the mask's picture as a pattern that the caller must destroy.
cairo_pattern_t* Rasteriser::maskPattern(const Pass& pass, const display::DisplayObject& mask) const {
    cairo_t* cr = pass.cr;
    // The group is ended under the masked node's transform, which cairo_mask() will apply to it.
    cairo_push_group(cr);
    cairo_save(cr);
    // Set outright and not added to the masked node's transform, since the mask is placed by its
    // own position in the tree.
    const cairo_matrix_t m = toCairo(mask.concatenatedMatrix().concat(pass.rootToDevice));
    cairo_set_matrix(cr, &m);
    // drawNode() would skip it for being a mask; going round it also means the mask's own
    // visibility, alpha and effects do not count.
    drawContent(pass, mask);
    cairo_restore(cr);
    return cairo_pop_group(cr);
}

}  // namespace platform::render
