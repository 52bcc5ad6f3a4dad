#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/ColourTransform.hpp"
#include "platform/render/PictureCache.hpp"

namespace platform::render {

// Draws display trees with cairo.
//
// A node is drawn with its matrix, alpha (a node's alpha applies to its whole picture, children
// included, through a group) and blend mode; hidden nodes and nodes that serve as masks are skipped.
// A masked node shows where its mask's picture has alpha, the mask placed where it sits in its own
// tree. Blend modes cairo lacks (subtract, invert) draw as normal.
// A node's filters run in order over its picture (children, mask and all) in target pixels, before
// its alpha and blend mode; what a filter moves outside the target or the clip is cut.
//
// Hairlines (thickness 0) and strokes that do not scale are as wide in device pixels as their
// thickness, whatever the transform.
//
// What it keeps between draws, so that a frame costs what changed:
// - a node with cacheAsBitmap is drawn once into a picture of its own at device resolution (content,
//   mask and filters; its alpha and blend mode apply when the picture is put down), placed on whole
//   pixels. Only the part of it that lies on the target is kept; a change inside its subtree redraws
//   the parts of the picture it touched (see DirtyTracker::collectPicture), and moving it reuses what
//   stays in view and draws only what comes into view. A new scale, rotation or skew draws it afresh.
//   A node with filters, which read around what they write, is kept whole and drawn again whole on
//   any change. Pictures larger than a bitmap may be are not kept.
// - a bitmap drawn scaled or turned twice the same way keeps the scaled copy while its pixels, the
//   scale and its position within a pixel stay.
// - a node's own drawing (shape, bitmap turned by cairo's general path, text) that the clip cuts is
//   drawn whole into a picture of its own, kept while the drawing and its place stay, and put down
//   within the clip.
// Groups (alpha, blend mode, mask, filters) are as large as the node's picture on the target (its
// device bounds, widened by its filters' reach), never the whole target; filters run in place on them.
// Nodes whose picture misses the clip are not visited, nor the children of a container that lie below
// a child covering the whole clip with opaque pixels (an opaque bitmap not turned, at alpha 1, blended
// normally, unmasked and unfiltered, or a plain container holding one); a node drawing one fill at an
// alpha is drawn at that alpha without a group.
//
// A smoothed bitmap turned without skew is resampled by TurnedBitmapPainter straight into what is
// drawn on, when that is an ARGB32 image cut by whole-pixel rectangles; its pixels do not depend on
// the clip, so it is never drawn whole into a picture of its own first.
//
// Text fields are drawn by the text painter given at construction; without one they are skipped.
class Rasteriser {
public:
    // Draws `field` with its box's top left at the user-space origin of `cr`.
    using TextPainter = std::function<void(cairo_t* cr, const display::TextField& field)>;

    explicit Rasteriser(TextPainter textPainter = {});

    // Composites `source` and its descendants over `target`, in source's own space mapped into the
    // target's pixels by `matrix`: source's own matrix, alpha, visibility and blend mode are not
    // applied, its descendants' are. Only what lies within `clip` (target pixels) changes. A bitmap
    // node is filtered bilinearly when both `smoothing` and its own smoothing are on, else it takes the
    // nearest pixel. `colour` transforms the whole picture before it is composited.
    void draw(const display::DisplayObject& source, display::BitmapData& target,
              const display::Matrix& matrix = {}, std::optional<display::Rectangle> clip = {},
              bool smoothing = false, std::optional<ColourTransform> colour = {}) const;

    // The stage as shown: stageWidth() x stageHeight(), opaque, on `background` (0xRRGGBB), bitmaps
    // smoothed as their nodes ask. A stage with no area is a std::invalid_argument.
    std::unique_ptr<display::BitmapData> renderStage(const display::Stage& stage,
                                                     std::uint32_t background = 0xFFFFFF) const;
    // renderStage() written as PNG; std::runtime_error when the file cannot be written.
    void saveStagePng(const display::Stage& stage, const std::filesystem::path& path,
                      std::uint32_t background = 0xFFFFFF) const;

private:
    void drawOn(const display::DisplayObject& source, display::BitmapData& target,
                const display::Matrix& matrix, std::optional<display::Rectangle> clip, bool smoothing,
                std::optional<ColourTransform> colour, const display::Rectangle& world) const;

    // One draw() call, or the drawing of a kept picture.
    struct Pass {
        cairo_t* cr;
        // From the space of the root of source's tree into the device's pixels, to place masks.
        display::Matrix rootToDevice;
        bool smoothing;
        // Device pixels: what may change, and the whole device (what filters see as the picture).
        display::Rectangle clip;
        display::Rectangle world;
    };

    void drawNode(const Pass& pass, const display::DisplayObject& node) const;
    // Through a group as large as the node's picture within the clip.
    void drawGrouped(const Pass& pass, const display::DisplayObject& node,
                     const display::Rectangle& bounds) const;
    // Content and mask, then filters, into what the pass draws on (a group or a kept picture).
    void drawPicture(const Pass& pass, const display::DisplayObject& node) const;
    // False when the picture cannot be kept; the node is then drawn as if it had no cache.
    bool drawCached(const Pass& pass, const display::DisplayObject& node,
                    const display::Matrix& toDevice) const;
    // A cached node's picture as drawn in one pass.
    struct Picture {
        const Pass& pass;
        const display::DisplayObject& node;
        display::Matrix toDevice;
        // The whole picture, in the pixels of the node's space under the device matrix less its
        // translation.
        display::Rectangle full;
    };
    // Moves what is kept to the part `visible` of the picture, drawing only what came into view.
    void follow(const Picture& picture, PictureCache::Entry& kept, const display::Rectangle& visible) const;
    // Draws `part` (the picture's pixels) of the kept surface again.
    void redrawPart(const Picture& picture, PictureCache::Entry& kept, const display::Rectangle& part) const;
    // A leaf drawing one fill at its alpha without a group; false when it is not one.
    bool drawFaded(const Pass& pass, const display::DisplayObject& node) const;
    void drawContent(const Pass& pass, const display::DisplayObject& node) const;
    // Runs `paint` (the node's own drawing) uncut by the clip when the clip cuts the node, into a picture
    // kept while the drawing and its place stay: cairo rasterises a shape cut by a clip a few levels
    // differently along its edges, and a part of a frame must come out as it does in the whole frame.
    void drawUncut(const Pass& pass, const display::DisplayObject& node,
                   const std::function<void(const Pass&)>& paint) const;
    // Runs `paint` in a group of `area` (device pixels) whatever the clip, and puts it down within the
    // clip with `op` at `alpha`.
    void drawInGroup(const Pass& pass, const display::Rectangle& area,
                     const std::function<void(const Pass&)>& paint, cairo_operator_t op = CAIRO_OPERATOR_OVER,
                     double alpha = 1) const;
    void drawChildren(const Pass& pass, const display::DisplayObject& node) const;
    void drawBitmap(const Pass& pass, const display::Bitmap& bitmap) const;
    // The mask's picture in device space; the caller destroys it.
    cairo_pattern_t* maskPattern(const Pass& pass, const display::DisplayObject& mask) const;

    TextPainter textPainter_;
    // Pictures kept between draws; drawing is logically const.
    std::shared_ptr<PictureCache> kept_;
};

}  // namespace platform::render
