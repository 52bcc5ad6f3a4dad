#include "platform/render/TurnedBitmapPainter.hpp"

#include <cairo.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The four pixels weighted by the sample's place between them (`wx`, `wy` in 128ths), truncated:
// down the columns first, then across, with nothing rounded on the way.
std::uint32_t bilinear(std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br, int wx,
                       int wy) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i top =
        _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(tl | std::uint64_t{tr} << 32)), zero);
    const __m128i bottom =
        _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bl | std::uint64_t{br} << 32)), zero);
    // At most 255 x 128 a channel, which a signed 16-bit lane holds.
    const __m128i columns = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(128 - wy))),
                                          _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(wy))));
    // Each channel's left and right column side by side, weighed and added in one step.
    const __m128i pairs = _mm_unpacklo_epi16(columns, _mm_unpackhi_epi64(columns, columns));
    const __m128i sums = _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32(wx << 16 | (128 - wx))), 14);
    const __m128i packed = _mm_packs_epi32(sums, sums);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
#else
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](std::uint32_t p) { return static_cast<int>((p >> shift) & 0xFF); };
        const int left = channel(tl) * (128 - wy) + channel(bl) * wy;
        const int right = channel(tr) * (128 - wy) + channel(br) * wy;
        result |= static_cast<std::uint32_t>((left * (128 - wx) + right * wx) >> 14) << shift;
    }
    return result;
#endif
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

// Narrows [first, last) to the pixels x of a row for which lo < slope * x + offset < hi, widened by
// `widen` pixels either side (narrowed where it is negative).
void narrow(double slope, double offset, double lo, double hi, double widen, double& first, double& last) {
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
    first = std::max(first, from - widen);
    last = std::min(last, to + widen);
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
    // Centres this far inside every side (bitmap pixels) are covered whole, however cairo rounds the
    // sides, and sample four pixels inside the bitmap.
    const double insideU = std::max(0.5, reachU) + 0.1 * std::hypot(inverse.a, inverse.c);
    const double insideV = std::max(0.5, reachV) + 0.1 * std::hypot(inverse.b, inverse.d);
    const auto put = [](std::uint32_t& at, std::uint32_t pixel) {
        if (pixel >> 24 == 0xFF) {
            at = pixel;
        } else if (pixel != 0) {
            at = over(pixel, at);
        }
    };
    const auto weigh = [](std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br,
                          std::int64_t sampleU, std::int64_t sampleV) {
        // Four equal pixels weigh out to themselves.
        return tl == tr && tl == bl && tl == br
                   ? tl
                   : bilinear(tl, tr, bl, br, static_cast<int>((sampleU >> 9) & 0x7F),
                              static_cast<int>((sampleV >> 9) & 0x7F));
    };
    for (int y = top; y < bottom; ++y) {
        const double centreY = y + 0.5;
        const double offsetU = inverse.c * centreY + inverse.tx + inverse.a * 0.5;
        const double offsetV = inverse.d * centreY + inverse.ty + inverse.b * 0.5;
        double first = clipLeft, last = clipRight;
        narrow(inverse.a, offsetU, -reachU, width + reachU, 1, first, last);
        narrow(inverse.b, offsetV, -reachV, height + reachV, 1, first, last);
        if (!(first < last)) {
            continue;
        }
        const int from = within(std::floor(first), clipLeft, clipRight);
        const int to = within(std::ceil(last), clipLeft, clipRight);
        double innerFirst = from, innerLast = to;
        narrow(inverse.a, offsetU, insideU, width - insideU, -1, innerFirst, innerLast);
        narrow(inverse.b, offsetV, insideV, height - insideV, -1, innerFirst, innerLast);
        const int innerFrom = innerFirst < innerLast ? within(std::ceil(innerFirst), from, to) : to;
        const int innerTo = innerFirst < innerLast ? within(std::floor(innerLast), innerFrom, to) : to;
        auto [u, v] = sampling.at(from, y);
        std::uint32_t* row = target.data + static_cast<std::ptrdiff_t>(y) * target.stride;
        const std::uint8_t* covered = coverage.row(y) - left;
        // Along the sides: cut by the coverage, the samples' pixels held inside the bitmap, where past
        // the sides the edge pixels repeat.
        const auto side = [&](int x) {
            if (covered[x] == 0) {
                return;
            }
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
                return;
            }
            const std::uint32_t pixel = weigh(tl, tr, bl, br, sampleU, sampleV);
            put(row[x], covered[x] < 255 ? scaled(pixel, covered[x]) : pixel);
        };
        int x = from;
        for (; x < innerFrom; ++x, u += stepU, v += stepV) {
            side(x);
        }
        for (; x < innerTo; ++x, u += stepU, v += stepV) {
            const std::int64_t sampleU = u - HALF, sampleV = v - HALF;
            const std::uint32_t* above = source.data + (sampleV >> 16) * source.stride + (sampleU >> 16);
            const std::uint32_t tl = above[0], tr = above[1], bl = above[source.stride],
                                br = above[source.stride + 1];
            put(row[x], weigh(tl, tr, bl, br, sampleU, sampleV));
        }
        for (; x < to; ++x, u += stepU, v += stepV) {
            side(x);
        }
    }
}

}  // namespace platform::render
