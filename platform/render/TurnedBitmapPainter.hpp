#pragma once

#include <cstdint>

#include "platform/display/Matrix.hpp"

namespace platform::render {

// Composites a smoothed bitmap that is turned (rotated, maybe scaled, not skewed) straight into
// premultiplied ARGB32 pixels, as cairo's general path draws a bilinear, edge-padded bitmap pattern
// filling the bitmap's rectangle, at a fraction of its cost: each target pixel the turned rectangle
// covers is mapped back into the bitmap where pixman would sample it and interpolated in fixed point
// with weights of 7 bits as pixman does, its coverage along the sides rasterised by cairo as the
// general path rasterises them. Its pixels do not depend on the clip, so a part of a frame comes out
// as the whole frame does.
class TurnedBitmapPainter {
public:
    // Rows of premultiplied pixels, `stride` words apart.
    struct Pixels {
        std::uint32_t* data;
        int width;
        int height;
        int stride;
    };
    struct SourcePixels {
        const std::uint32_t* data;
        int width;
        int height;
        int stride;
    };
    // Whole target pixels [left, right) x [top, bottom).
    struct Box {
        int left;
        int top;
        int right;
        int bottom;
    };

    // Whether `toTarget` (bitmap pixels to target pixels) turns without skewing, is finite and scales
    // each side by 1/32768 to 32768, so that paint() serves. A matrix that only moves or scales is not
    // turned.
    static bool fits(const display::Matrix& toTarget);

    // Composites `source`, placed by `toTarget`, over the pixels of `target` that lie in `clip`; none
    // other changes. A matrix that does not fit() draws nothing.
    static void paint(const SourcePixels& source, const Pixels& target, const display::Matrix& toTarget,
                      const Box& clip);
};

}  // namespace platform::render
