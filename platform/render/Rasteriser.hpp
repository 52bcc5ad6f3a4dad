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
    // One draw() call.
    struct Pass {
        cairo_t* cr;
        // From the space of the root of source's tree into target pixels, to place masks.
        display::Matrix rootToDevice;
        bool smoothing;
    };

    void drawNode(const Pass& pass, const display::DisplayObject& node) const;
    void drawContent(const Pass& pass, const display::DisplayObject& node) const;
    void drawChildren(const Pass& pass, const display::DisplayObject& node) const;
    void drawBitmap(const Pass& pass, const display::Bitmap& bitmap) const;
    // The mask's picture in device space; the caller destroys it.
    cairo_pattern_t* maskPattern(const Pass& pass, const display::DisplayObject& mask) const;

    TextPainter textPainter_;
};

}  // namespace platform::render
