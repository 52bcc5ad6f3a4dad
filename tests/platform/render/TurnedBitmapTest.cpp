/*
 * Compares the painting of turned bitmaps with the same drawing made through plain cairo calls,
 * pixel by pixel. One small picture goes over two identical backgrounds, once by drawByCairo and
 * once by the code under test, and compare() reduces the pair to a worst and a mean channel
 * distance. The parameterised cases call TurnedBitmapPainter directly, while the fixture's cases
 * go through Rasteriser with a sprite tree, so that groups and clips take part. A separate table
 * settles which matrices the painter accepts.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/BitmapSurface.hpp"
#include "platform/render/Rasteriser.hpp"
#include "platform/render/TurnedBitmapPainter.hpp"
#include "support/PixelDistance.hpp"

namespace platform::render {
namespace {

using display::BitmapData;
using display::Matrix;
using test_support::channelDistance;

constexpr double PI = 3.14159265358979323846;

// Sharp detail, part transparency and a transparent corner, so that a sample off by a fraction of a
// pixel or an edge covered wrongly shows.
std::shared_ptr<BitmapData> picture() {
    auto data = std::make_shared<BitmapData>(23, 17, true, 0);
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 23; ++x) {
            // The corner where x + y is below 4 is clear, ten pixels in all. Elsewhere a pixel is
            // half transparent where the sum divides by 3: (4, 1) gives 28 + 5 = 33 and so 0x80,
            // while (5, 0) gives 35 and so 0xFF.
            const std::uint32_t alpha = x + y < 4 ? 0 : (x * 7 + y * 5) % 3 == 0 ? 0x80 : 0xFF;
            // Pixels side by side or one above the other differ in the parity of x + y, so one of
            // them is red and the other is not. No flat area is left in which a shifted sample
            // could go unnoticed.
            const std::uint32_t colour = (x + y) % 2 == 0 ? 0xE02020 : (x % 3 == 0 ? 0x20E0A0 : 0x2020E0);
            data->setPixel32(x, y, alpha << 24 | colour);
        }
    }
    return data;
}

// Opaque stripes under the bitmap, so that compositing over shows.
std::unique_ptr<BitmapData> background() {
    auto target = std::make_unique<BitmapData>(64, 56, true, 0);
    for (int y = 0; y < 56; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Integer division makes cells 5 wide and 7 high that alternate like a chessboard:
            // (12, 8) gives 2 + 1 = 3, which is odd, so 0xFF603010.
            target->setPixel32(x, y, (x / 5 + y / 7) % 2 == 0 ? 0xFF30C040 : 0xFF603010);
        }
    }
    return target;
}

// Turned by `degrees` and scaled about the bitmap's centre, which lands at (cx, cy).
Matrix placement(double degrees, double scaleX, double scaleY, double cx, double cy) {
    // Half of 23 x 17 is taken off first, so that the scale and the turn pivot on the centre. With
    // the steps in another order the picture would swing about its corner and (cx, cy) would no
    // longer be its middle.
    Matrix m = Matrix{}.translate(-11.5, -8.5);
    m.scale(scaleX, scaleY);
    m.rotate(degrees * PI / 180);
    m.translate(cx, cy);
    return m;
}

// What cairo's general path draws: a bilinear, edge-padded pattern filling the bitmap's rectangle,
// at `alpha` through a group as the rasteriser fades a node.
void drawByCairo(const BitmapData& source, BitmapData& target, const Matrix& m, double alpha = 1) {
    const BitmapSurface from(source);
    const BitmapSurface to(target);
    cairo_t* cr = cairo_create(to.get());
    // The group is opened before the matrix is set. Popping it restores the earlier state, so the
    // faded result is painted without being turned a second time.
    if (alpha < 1) {
        cairo_push_group(cr);
    }
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    // Cairo ties a source to the matrix in force when it is set, so this has to come before
    // cairo_set_source.
    cairo_set_matrix(cr, &matrix);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(from.get());
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    // Padding repeats the border pixels for samples that reach past the picture. The soft edge
    // then comes from the rectangle's antialiasing alone, not from blending with transparent
    // surroundings as well.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, 0, 0, source.width(), source.height());
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so only the one from its creation is
    // given up here.
    cairo_pattern_destroy(pattern);
    if (alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_destroy(cr);
}

// The position stays at -1, -1 when no pixel differs.
struct Difference {
    int worst = 0;
    double mean = 0;
    int worstX = -1, worstY = -1;
};

// Walks the bounds of `a`, so `b` must be at least as large, and `a` must not be empty because its
// area divides the total. Of several pixels equally far apart, the first in row order is reported.
Difference compare(const BitmapData& a, const BitmapData& b) {
    Difference d;
    long total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int distance = channelDistance(a.data()[y * a.width() + x], b.data()[y * b.width() + x]);
            total += distance;
            if (distance > d.worst) {
                // This overwrites the whole struct, mean included, which is why the sum is kept
                // apart in `total` and the mean is filled in after the loops.
                d = {distance, 0, x, y};
            }
        }
    }
    d.mean = static_cast<double>(total) / (a.width() * a.height());
    return d;
}

// The arguments of placement() for one case. The name becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct Turn {
    std::string name;
    double degrees, scaleX, scaleY, cx, cy;
};

// GoogleTest finds this through the namespace of Turn and prints the name in a failure, not the
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Turn& turn) {
    return out << turn.name;
}

class TurnedBitmap : public ::testing::TestWithParam<Turn> {};

// Angles round the circle, up and down scales, and centres off the pixel grid.
INSTANTIATE_TEST_SUITE_P(
    Turns, TurnedBitmap,
    ::testing::Values(Turn{"thirty", 30, 1, 1, 32, 28}, Turn{"quarter", 90, 1, 1, 32, 28},
                      Turn{"obtuse_offset", 137.5, 1, 1, 31.37, 27.81},
                      Turn{"slight", -0.4, 1, 1, 32.5, 28.25}, Turn{"reversed", 200, 1, 1, 30.1, 29.9},
                      Turn{"enlarged", 63, 2.2, 2.2, 32.2, 28.6},
                      Turn{"reduced", -41, 0.55, 0.55, 20.45, 18.7},
                      Turn{"stretched", 17, 1.6, 0.7, 33, 27.5}, Turn{"mirrored", 25, -1, 1, 32.3, 28}),
    [](const auto& info) { return info.param.name; });

TEST_P(TurnedBitmap, MatchesCairosGeneralPathEdgesIncluded) {
    const auto source = picture();
    const Matrix m =
        placement(GetParam().degrees, GetParam().scaleX, GetParam().scaleY, GetParam().cx, GetParam().cy);
    // Ends the case here if the matrix is refused, since paint() is meant for matrices that fits()
    // accepts.
    ASSERT_TRUE(TurnedBitmapPainter::fits(m));
    const auto expected = background();
    drawByCairo(*source, *expected, m);
    const auto drawn = background();
    TurnedBitmapPainter::paint({source->data(), source->width(), source->height(), source->width()},
                               {drawn->data(), drawn->width(), drawn->height(), drawn->width()}, m,
                               {0, 0, drawn->width(), drawn->height()});
    const Difference d = compare(*expected, *drawn);
    EXPECT_LE(d.worst, 2) << "at " << d.worstX << "," << d.worstY;
    // The worst distance alone would let a faint error over the whole picture pass. Over 64 x 56 =
    // 3584 pixels this limit keeps the sum of all distances below 358.4.
    EXPECT_LT(d.mean, 0.1);
}

TEST(TurnedBitmapFits, OnlyATurnWithoutSkewThatCanBeUndone) {
    const double nan = std::nan("");
    // The first two pairs of a matrix are the images of the x and y axes. "skewed" has (1, 0.3)
    // and (0.2, 1), whose dot product is 0.5, so they are not at right angles. "flattened" has the
    // determinant 0.5 * 1 - 0.5 * 1 = 0 and no inverse. "moved" and "scaled" can be undone but
    // hold no turn, so they are refused too.
    const struct {
        const char* name;
        Matrix m;
        bool fits;
    } cases[] = {
        {"turned", placement(30, 1, 1, 5, 5), true},
        {"turned and stretched", placement(30, 2, 0.5, 5, 5), true},
        {"a quarter turn", Matrix{0, 1, -1, 0, 3, 4}, true},
        {"moved", Matrix{1, 0, 0, 1, 3.5, 4.25}, false},
        {"scaled", Matrix{2, 0, 0, 3, 0, 0}, false},
        {"skewed", Matrix{1, 0.3, 0.2, 1, 0, 0}, false},
        {"flattened", Matrix{0.5, 0.5, 1, 1, 0, 0}, false},
        {"shrunk past fixed point", placement(30, 1e-6, 1e-6, 5, 5), false},
        {"not a number", Matrix{0.8, 0.6, -0.6, 0.8, nan, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TurnedBitmapPainter::fits(c.m), c.fits) << c.name;
    }
}

// The rasteriser draws a turned smoothed bitmap through our own path wherever it lands: straight on
// the target, in a group at an alpha (whose surface starts where the group does), cut by a clip.
class TurnedBitmapDrawn : public ::testing::Test {
protected:
    TurnedBitmapDrawn() : bitmap_(display::Bitmap::create(picture(), display::PixelSnapping::never, true)) {
        // Only the bitmap has a matrix; the holder and the root stay at the identity. Its own
        // matrix is therefore the full placement and can be handed to drawByCairo as it is.
        bitmap_->setMatrix(placement(37, 1.3, 1.3, 30.4, 27.7));
        holder_->addChild(bitmap_);
        root_->addChild(holder_);
    }

    std::shared_ptr<display::Bitmap> bitmap_;
    std::shared_ptr<display::Sprite> holder_ = display::Sprite::create();
    std::shared_ptr<display::Sprite> root_ = display::Sprite::create();
};

TEST_F(TurnedBitmapDrawn, AsCairoDrawsItStraightAndThroughAGroup) {
    for (const double alpha : {1.0, 0.5}) {
        // The alpha is set on the parent, not on the bitmap, so the fade applies to a subtree, as
        // the group in drawByCairo does.
        holder_->setAlpha(alpha);
        const auto expected = background();
        drawByCairo(*bitmap_->bitmapData(), *expected, bitmap_->matrix(), alpha);
        const auto drawn = background();
        Rasteriser().draw(*root_, *drawn, {}, {}, true);
        const Difference d = compare(*expected, *drawn);
        EXPECT_LE(d.worst, 2) << "alpha " << alpha << " at " << d.worstX << "," << d.worstY;
        EXPECT_LT(d.mean, 0.1) << "alpha " << alpha;
    }
}

TEST_F(TurnedBitmapDrawn, AClipCutsItExactlyAndLeavesItsPixelsAsInTheWholeDrawing) {
    const auto whole = background();
    Rasteriser().draw(*root_, *whole, {}, {}, true);
    // Across the middle and along one side, so that both the inside and the border are cut.
    const display::Rectangle clip{24, 10, 16, 30};
    const auto part = background();
    Rasteriser().draw(*root_, *part, {}, clip, true);
    const auto untouched = background();
    for (int y = 0; y < part->height(); ++y) {
        for (int x = 0; x < part->width(); ++x) {
            // The clip runs from 24 to 24 + 16 = 40 across and from 10 to 10 + 30 = 40 down, far
            // sides excluded: (39, 39) must match the whole drawing and (40, 39) the bare
            // background.
            const bool inside = x >= 24 && x < 40 && y >= 10 && y < 40;
            const std::uint32_t expected = (inside ? *whole : *untouched).data()[y * part->width() + x];
            // Both pictures come from the same code, so they must agree exactly, without the
            // tolerance that the comparison with cairo needs.
            ASSERT_EQ(part->data()[y * part->width() + x], expected)
                << x << "," << y << (inside ? " inside" : " outside");
        }
    }
}

}  // namespace
}  // namespace platform::render
