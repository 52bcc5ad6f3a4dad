#include "platform/render/TurnedBitmapPainter.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace platform::render {

namespace {

// Samples in the bitmap are 16.16 fixed point, as pixman's.
constexpr double ONE = 65536;
constexpr std::int64_t HALF = 1 << 15;

// Two channels of a pixel in 32-bit lanes, so that weighted sums of four pixels do not carry across:
// blue and red, or green and alpha.
std::uint64_t lowLanes(std::uint32_t p) {
    return (p & 0xFFu) | (std::uint64_t{p & 0xFF0000u} << 16);
}
std::uint64_t highLanes(std::uint32_t p) {
    return ((p >> 8) & 0xFFu) | (std::uint64_t{p & 0xFF000000u} << 8);
}

// The four pixels weighted by the sample's place between them (`wx`, `wy` in 256ths), truncated.
std::uint32_t bilinear(std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br,
                       std::uint64_t wx, std::uint64_t wy) {
    const std::uint64_t wtl = (256 - wx) * (256 - wy), wtr = wx * (256 - wy), wbl = (256 - wx) * wy,
                        wbr = wx * wy;
    const std::uint64_t low =
        lowLanes(tl) * wtl + lowLanes(tr) * wtr + lowLanes(bl) * wbl + lowLanes(br) * wbr;
    const std::uint64_t high =
        highLanes(tl) * wtl + highLanes(tr) * wtr + highLanes(bl) * wbl + highLanes(br) * wbr;
    return static_cast<std::uint32_t>(((high >> 48) & 0xFF) << 24 | ((low >> 48) & 0xFF) << 16 |
                                      ((high >> 16) & 0xFF) << 8 | ((low >> 16) & 0xFF));
}

// Each channel times m / 255, rounded.
std::uint32_t scaled(std::uint32_t p, std::uint32_t m) {
    std::uint32_t rb = (p & 0xFF00FFu) * m + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    std::uint32_t ag = ((p >> 8) & 0xFF00FFu) * m + 0x800080u;
    ag = ((ag + ((ag >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    return rb | (ag << 8);
}

// Channel by channel, held at 255.
std::uint32_t addSaturated(std::uint32_t x, std::uint32_t y) {
    const auto lanes = [](std::uint32_t a, std::uint32_t b) {
        std::uint32_t t = a + b;
        t |= 0x1000100u - ((t >> 8) & 0x10001u);
        return t & 0xFF00FFu;
    };
    return lanes(x & 0xFF00FFu, y & 0xFF00FFu) | lanes((x >> 8) & 0xFF00FFu, (y >> 8) & 0xFF00FFu) << 8;
}

std::uint32_t over(std::uint32_t source, std::uint32_t destination) {
    return addSaturated(source, scaled(destination, 255 - (source >> 24)));
}

// How much of each pixel of an area the bitmap's turned rectangle covers, in 255ths, rasterised by
// cairo as its general path rasterises the rectangle it fills, so that the sides come out the same.
class Coverage {
public:
    Coverage(const display::Matrix& toTarget, double width, double height, int x, int y, int columns,
             int rows)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, columns, rows)), y_(y) {
        cairo_t* cr = cairo_create(surface_);
        const cairo_matrix_t m{toTarget.a, toTarget.b,      toTarget.c,
                               toTarget.d, toTarget.tx - x, toTarget.ty - y};
        cairo_set_matrix(cr, &m);
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
        data_ = cairo_image_surface_get_data(surface_);
        stride_ = cairo_image_surface_get_stride(surface_);
    }
    ~Coverage() { cairo_surface_destroy(surface_); }
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;

    // False when cairo could not make the surface (out of memory).
    bool drawn() const { return data_ != nullptr; }
    // The row of target row `y`, its first byte the area's left column.
    const std::uint8_t* row(int y) const { return data_ + static_cast<std::ptrdiff_t>(y - y_) * stride_; }

private:
    cairo_surface_t* surface_;
    int y_;
    const std::uint8_t* data_ = nullptr;
    int stride_ = 0;
};

// Where pixman samples the bitmap for each target pixel when cairo composites it: the inverse of the
// placement in 16.16 fixed point with an integer offset split off, its translation made exact at the
// centre of the composited area, and each row walked from the area's left side. Samples taken the
// same way round the same way.
class Sampling {
public:
    // `inverse` maps target pixels into the bitmap; `area` is what cairo composites, in target pixels.
    Sampling(const display::Matrix& inverse, const TurnedBitmapPainter::Box& area) : left_(area.left) {
        // cairo's names: x' = xx x + xy y + x0, y' = yx x + yy y + y0.
        double xx = inverse.a, yx = inverse.b, xy = inverse.c, yy = inverse.d, x0 = inverse.tx,
               y0 = inverse.ty;
        if (x0 != 0 || y0 != 0) {
            // The offset leaves the smallest translation to the fixed-point matrix.
            double tx = x0, ty = y0, norm = std::max(std::abs(x0), std::abs(y0));
            for (const double i : {-1.0, 1.0}) {
                for (const double j : {-1.0, 1.0}) {
                    const double den = (xx + i) * (yy + j) - xy * yx;
                    if (std::abs(den) < std::numeric_limits<double>::epsilon()) {
                        continue;
                    }
                    const double x = (y0 * xy - x0 * (yy + j)) / den, y = (x0 * yx - y0 * (xx + i)) / den;
                    if (norm > std::max(std::abs(x), std::abs(y))) {
                        norm = std::max(std::abs(x), std::abs(y));
                        tx = x;
                        ty = y;
                    }
                }
            }
            tx = std::floor(tx);
            ty = std::floor(ty);
            offsetX_ = static_cast<std::int64_t>(-tx);
            offsetY_ = static_cast<std::int64_t>(-ty);
            x0 += xx * tx + xy * ty;
            y0 += yx * tx + yy * ty;
        }
        m_ = {fixed(xx), fixed(xy), fixed(x0), fixed(yx), fixed(yy), fixed(y0)};
        const display::Matrix shifted{xx, yx, xy, yy, x0, y0};
        const display::Matrix back = shifted.inverted();
        const double xc = area.left + (area.right - area.left) / 2.0,
                     yc = area.top + (area.bottom - area.top) / 2.0;
        for (int k = 0; k < 5; ++k) {
            const auto [px, py] = transform(fixed(xc), fixed(yc));
            const display::Point there = back.transformPoint({px / ONE, py / ONE});
            const display::Point error = shifted.deltaTransformPoint({there.x - xc, there.y - yc});
            const std::int64_t dx = fixed(error.x), dy = fixed(error.y);
            m_[2] -= dx;
            m_[5] -= dy;
            if (dx == 0 && dy == 0) {
                break;
            }
        }
    }

    // The 16.16 sample of the centre of target pixel (x, y), walked from the area's left side.
    std::pair<std::int64_t, std::int64_t> at(int x, int y) const {
        const auto [u, v] = transform(((left_ + offsetX_) << 16) + HALF, ((y + offsetY_) << 16) + HALF);
        return {u + (x - left_) * m_[0], v + (x - left_) * m_[3]};
    }
    std::int64_t stepU() const { return m_[0]; }
    std::int64_t stepV() const { return m_[3]; }

private:
    static std::int64_t fixed(double v) { return static_cast<std::int64_t>(std::nearbyint(v * ONE)); }
    std::pair<std::int64_t, std::int64_t> transform(std::int64_t x, std::int64_t y) const {
        return {(m_[0] * x + m_[1] * y + m_[2] * (1 << 16) + HALF) >> 16,
                (m_[3] * x + m_[4] * y + m_[5] * (1 << 16) + HALF) >> 16};
    }

    std::array<std::int64_t, 6> m_{};
    std::int64_t offsetX_ = 0, offsetY_ = 0;
    std::int64_t left_;
};

// Narrows [first, last) to the pixels x of a row for which lo < slope * x + offset < hi, widened by a
// pixel either side.
void narrow(double slope, double offset, double lo, double hi, double& first, double& last) {
    if (std::abs(slope) < 1e-12) {
        if (offset <= lo || offset >= hi) {
            first = std::numeric_limits<double>::infinity();
        }
        return;
    }
    double from = (lo - offset) / slope, to = (hi - offset) / slope;
    if (from > to) {
        std::swap(from, to);
    }
    first = std::max(first, from - 1);
    last = std::min(last, to + 1);
}

}  // namespace

bool TurnedBitmapPainter::fits(const display::Matrix& m) {
    const double values[] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    if (!std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); })) {
        return false;
    }
    // Sides scaled within what 16.16 fixed point holds both ways, as in pixman.
    const auto held = [](double side) { return side >= 1.0 / 32768 && side <= 32768; };
    const double sideX = std::hypot(m.a, m.b), sideY = std::hypot(m.c, m.d);
    const double skew = m.a * m.c + m.b * m.d;
    return (m.b != 0 || m.c != 0) && held(sideX) && held(sideY) && std::abs(skew) <= 1e-9 * sideX * sideY;
}

void TurnedBitmapPainter::paint(const SourcePixels& source, const Pixels& target,
                                const display::Matrix& toTarget, const Box& clip) {
    if (!fits(toTarget) || source.width < 1 || source.height < 1) {
        return;
    }
    const double width = source.width, height = source.height;
    const display::Rectangle bounds = toTarget.transformRect({0, 0, width, height});
    const auto within = [](double v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
    };
    // The coverage spans the rectangle's whole width, so that cairo rasterises its sides as it does
    // for the whole rectangle; whole rows of it are cut alike.
    const int left = within(std::floor(bounds.left()), 0, target.width);
    const int right = within(std::ceil(bounds.right()), 0, target.width);
    const int areaTop = within(std::floor(bounds.top()), 0, target.height);
    const int areaBottom = within(std::ceil(bounds.bottom()), 0, target.height);
    const int top = std::max(clip.top, areaTop), bottom = std::min(clip.bottom, areaBottom);
    const int clipLeft = std::max(left, clip.left), clipRight = std::min(right, clip.right);
    if (clipLeft >= clipRight || top >= bottom) {
        return;
    }
    const Coverage coverage(toTarget, width, height, left, top, right - left, bottom - top);
    if (!coverage.drawn()) {
        return;
    }
    const display::Matrix inverse = toTarget.inverted();
    // Half a pixel's reach along each of the bitmap's axes, in bitmap pixels.
    const double reachU = (std::abs(inverse.a) + std::abs(inverse.c)) / 2;
    const double reachV = (std::abs(inverse.b) + std::abs(inverse.d)) / 2;
    const Sampling sampling(inverse, {left, areaTop, right, areaBottom});
    const std::int64_t stepU = sampling.stepU(), stepV = sampling.stepV();
    const std::int64_t lastX = source.width - 1, lastY = source.height - 1;
    for (int y = top; y < bottom; ++y) {
        const double centreY = y + 0.5;
        double first = clipLeft, last = clipRight;
        narrow(inverse.a, inverse.c * centreY + inverse.tx + inverse.a * 0.5, -reachU, width + reachU, first,
               last);
        narrow(inverse.b, inverse.d * centreY + inverse.ty + inverse.b * 0.5, -reachV, height + reachV, first,
               last);
        if (!(first < last)) {
            continue;
        }
        const int from = within(std::floor(first), clipLeft, clipRight);
        const int to = within(std::ceil(last), clipLeft, clipRight);
        auto [u, v] = sampling.at(from, y);
        std::uint32_t* row = target.data + static_cast<std::ptrdiff_t>(y) * target.stride;
        const std::uint8_t* covered = coverage.row(y) - left;
        for (int x = from; x < to; ++x, u += stepU, v += stepV) {
            if (covered[x] == 0) {
                continue;
            }
            // The sample sits between the centres of the four pixels round it; past the sides the
            // edge pixels repeat.
            const std::int64_t sampleU = u - HALF, sampleV = v - HALF;
            const std::int64_t x0 = sampleU >> 16, y0 = sampleV >> 16;
            const auto line = [&](std::int64_t j) {
                return source.data + std::clamp<std::int64_t>(j, 0, lastY) * source.stride;
            };
            const std::uint32_t* above = line(y0);
            const std::uint32_t* below = line(y0 + 1);
            const std::int64_t c0 = std::clamp<std::int64_t>(x0, 0, lastX);
            const std::int64_t c1 = std::clamp<std::int64_t>(x0 + 1, 0, lastX);
            const std::uint32_t tl = above[c0], tr = above[c1], bl = below[c0], br = below[c1];
            if ((tl | tr | bl | br) == 0) {
                continue;
            }
            std::uint32_t pixel =
                bilinear(tl, tr, bl, br, static_cast<std::uint64_t>((sampleU >> 9) & 0x7F) << 1,
                         static_cast<std::uint64_t>((sampleV >> 9) & 0x7F) << 1);
            if (covered[x] < 255) {
                pixel = scaled(pixel, covered[x]);
            }
            if (pixel >> 24 == 0xFF) {
                row[x] = pixel;
            } else if (pixel != 0) {
                row[x] = over(pixel, row[x]);
            }
        }
    }
}

}  // namespace platform::render
