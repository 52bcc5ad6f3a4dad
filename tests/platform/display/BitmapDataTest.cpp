/*
 * Checks how BitmapData stores, converts, clips, copies and guards its pixels. Small bitmaps are
 * drawn from text by drawn(), changed, and turned back into text by picture(), so an expected
 * result reads as a grid of digits; colour arithmetic is compared as whole ARGB words instead.
 * Most tests walk a table of cases and name the current one with SCOPED_TRACE. Each test builds
 * its own bitmaps, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/BitmapData.hpp"
#include "support/ErrorText.hpp"

namespace {

using platform::display::BitmapData;
using platform::display::Point;
using platform::display::Rectangle;
using test_support::errorText;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Opaque colours that picture() shows as the digits 1..9.
constexpr std::uint32_t shade(char digit) {
    // '1' gives 0xFF000001. At full alpha premultiplying changes nothing, so the digit comes back
    // exactly as it went in.
    return 0xFF000000 | static_cast<std::uint32_t>(digit - '0');
}

// The rows joined by '|', a pixel as its digit, '.' when it is fully transparent, '?' for any other
// colour.
std::string picture(const BitmapData& bitmap) {
    std::string text;
    for (int y = 0; y < bitmap.height(); ++y) {
        text += y > 0 ? "|" : "";
        for (int x = 0; x < bitmap.width(); ++x) {
            const std::uint32_t pixel = bitmap.getPixel32(x, y);
            const std::uint32_t digit = pixel & 0xFF;
            // The upper three bytes must be exactly 0xFF0000, so a half-transparent digit shows as
            // '?', and so does opaque blue 0xFF0000FF, whose low byte is 255.
            const bool isShade = (pixel & 0xFFFFFF00) == 0xFF000000 && digit >= 1 && digit <= 9;
            text += pixel == 0 ? '.' : isShade ? static_cast<char>('0' + digit) : '?';
        }
    }
    return text;
}

// A transparent bitmap drawn from picture() text.
std::unique_ptr<BitmapData> drawn(const std::string& text) {
    // The first row sets the width and the others must be as long. Text without a '|' is a single
    // row.
    const int width = static_cast<int>(text.find('|') == std::string::npos ? text.size() : text.find('|'));
    // Every row but the last is followed by a '|', so one more character makes the length a
    // multiple of width + 1: "123|456|789" gives (11 + 1) / (3 + 1) = 3 rows.
    const int height = static_cast<int>((text.size() + 1) / (width + 1));
    auto bitmap = std::make_unique<BitmapData>(width, height, true, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = text[static_cast<std::size_t>(y) * (width + 1) + x];
            bitmap->setPixel32(x, y, c == '.' ? 0 : shade(c));
        }
    }
    return bitmap;
}

struct ColourCase {
    bool transparent;
    std::uint32_t given;
    std::uint32_t read;    // what getPixel32() gives back
    std::uint32_t stored;  // the premultiplied word in data()
};

// The counter made tells when a bitmap calls its source. Each expected count includes the calls of
// all the bitmaps before it, so the order of the steps matters.
TEST(BitmapDataTest, PixelsMadeOnDemandAreMadeOnceWhenFirstReadOrWritten) {
    int made = 0;
    const auto source = [&made](std::uint32_t* pixels) {
        ++made;
        // The source writes stored words, which are premultiplied: red 0x40 at alpha 0x80 reads
        // back as 64 * 255 / 128 = 127.5, rounded to 0x80. Only the first pixel is written, so the
        // others show what the bitmap holds by default.
        pixels[0] = 0x80400000;
    };
    BitmapData lazy(2, 2, source);
    EXPECT_EQ(lazy.width(), 2);
    EXPECT_EQ(lazy.rect(), (platform::display::Rectangle{0, 0, 2, 2}));
    EXPECT_TRUE(lazy.transparent());
    lazy.lock();
    lazy.unlock();
    // Taken before the first read, so the later comparison shows that making the pixels leaves the
    // revision alone.
    const std::uint64_t revision = lazy.revision();
    EXPECT_EQ(made, 0) << "size and flags need no pixels";
    EXPECT_EQ(lazy.getPixel32(0, 0), 0x80800000u);
    EXPECT_EQ(lazy.getPixel32(1, 1), 0u) << "what the source leaves is transparent";
    EXPECT_EQ(lazy.revision(), revision) << "making them is no change";
    lazy.setPixel32(1, 0, 0xFF00FF00);
    EXPECT_EQ(made, 1);

    // A copy taken before the pixels are made makes its own when it needs them, and the original
    // need never make any.
    BitmapData unread(2, 1, source);
    const auto copy = unread.clone();
    EXPECT_EQ(made, 1) << "a copy of pixels still to come needs none yet";
    EXPECT_EQ(copy->getPixel32(0, 0), 0x80800000u);
    EXPECT_EQ(made, 2);
    // Written before unread has pixels of its own. Its read below then calls the source a third
    // time and must not see this blue.
    copy->setPixel32(1, 0, 0xFF0000FF);
    EXPECT_EQ(unread.getPixel32(1, 0), 0u) << "the copy is its own";
    EXPECT_EQ(made, 3);

    // The stored word keeps its red 0x40 and only the alpha is raised to 0xFF; the colour is not
    // unpremultiplied to 0x80 first.
    BitmapData opaque(1, 1, source, false);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF400000u) << "a bitmap that is not transparent stays opaque";

    BitmapData never(1, 1, source);
    never.dispose();
    EXPECT_THROW(never.width(), std::logic_error);
    // The four calls came from lazy, copy, unread and opaque.
    EXPECT_EQ(made, 4) << "a bitmap disposed before use never makes its pixels";
    EXPECT_THROW(BitmapData(1, 1, BitmapData::PixelSource{}), std::invalid_argument);
    EXPECT_THROW(BitmapData(0, 1, source), std::invalid_argument);
}

// Storing scales each channel by alpha / 255 and reading divides it out again: 0x80FF0000 keeps
// red as 255 * 128 / 255 = 0x80, and reads it back as 128 * 255 / 128 = 0xFF. An opaque bitmap
// drops the given alpha and keeps the colour at full strength.
TEST(BitmapDataTest, ColoursAreStoredPremultipliedAndReadBackUnpremultiplied) {
    const std::vector<ColourCase> cases{
        {true, 0xFF123456, 0xFF123456, 0xFF123456},  {true, 0x80FF0000, 0x80FF0000, 0x80800000},
        {true, 0x40FF8001, 0x40FF8000, 0x40402000},  // blue 1 at alpha 0x40 rounds away
        {true, 0x017F80FF, 0x0100FFFF, 0x01000101},  // at alpha 1 a channel is all or nothing
        {true, 0x00FFFFFF, 0x00000000, 0x00000000},  // no alpha, no colour
        {false, 0x80FF0000, 0xFFFF0000, 0xFFFF0000}, {false, 0x00123456, 0xFF123456, 0xFF123456},
    };
    // A colour gets in through the constructor, setPixel32() and fillRect(), the same way each time.
    const std::vector<std::pair<std::string, std::function<void(BitmapData&, std::uint32_t)>>> ways{
        {"constructor", [](BitmapData&, std::uint32_t) {}},
        {"setPixel32", [](BitmapData& bitmap, std::uint32_t argb) { bitmap.setPixel32(1, 1, argb); }},
        {"fillRect", [](BitmapData& bitmap, std::uint32_t argb) { bitmap.fillRect(bitmap.rect(), argb); }},
    };
    for (const auto& c : cases) {
        for (const auto& [way, put] : ways) {
            SCOPED_TRACE(::testing::Message()
                         << std::hex << c.given << (c.transparent ? " transparent " : " opaque ") << way);
            // The other two ways start from opaque black, which no case expects to read, so a
            // write that did nothing cannot pass.
            BitmapData bitmap(2, 2, c.transparent, way == "constructor" ? c.given : 0xFF000000);
            put(bitmap, c.given);

            EXPECT_EQ(bitmap.getPixel32(1, 1), c.read);
            EXPECT_EQ(bitmap.getPixel(1, 1), c.read & 0x00FFFFFF);
            // Word 3 is pixel (1, 1) of a bitmap two pixels wide: 1 * 2 + 1.
            EXPECT_EQ(bitmap.data()[3], c.stored);
        }
    }
}

TEST(BitmapDataTest, EveryColourComesBackWithinTheDocumentedRounding) {
    BitmapData bitmap(1, 1);
    for (std::uint32_t alpha = 0; alpha <= 0xFF; ++alpha) {
        // This is 127 / alpha rounded up. One stored step is worth 255 / alpha on reading, so
        // rounding to the nearest step can miss by half of that: 127 at alpha 1, 2 at alpha 100, 1
        // at alpha 0x80. Full alpha must be exact. The max() only avoids dividing by zero, since
        // alpha 0 is checked apart below.
        const std::uint32_t tolerance =
            alpha == 0xFF ? 0 : (127 + alpha - 1) / std::max<std::uint32_t>(alpha, 1);
        for (std::uint32_t value = 0; value <= 0xFF; ++value) {
            // Blue runs against red, so a mix-up of the two channels shows.
            bitmap.setPixel32(0, 0, alpha << 24 | value << 16 | value << 8 | (0xFF - value));
            const std::uint32_t read = bitmap.getPixel32(0, 0);
            if (alpha == 0) {
                ASSERT_EQ(read, 0u);
                continue;
            }
            const auto off = [&](int shift, std::uint32_t expected) {
                return std::abs(static_cast<int>((read >> shift) & 0xFF) - static_cast<int>(expected));
            };
            // Fatal checks stop at the first miss; otherwise one wrong formula could report
            // thousands of colours.
            ASSERT_EQ(read >> 24, alpha);
            ASSERT_LE(off(16, value), static_cast<int>(tolerance)) << "alpha " << alpha << " value " << value;
            ASSERT_LE(off(0, 0xFF - value), static_cast<int>(tolerance)) << "alpha " << alpha;
        }
    }
}

// An unchecked (3, 0) would land on word 3, which is pixel (0, 1), so a write past the right edge
// would stay inside the buffer and spoil another pixel. The picture taken after all the outside
// writes would reveal it.
TEST(BitmapDataTest, PixelsAreRowMajorWordsThatOutsideReadsAndWritesNeverReach) {
    BitmapData bitmap(3, 2, true, 0);
    bitmap.setPixel32(2, 1, 0xFF0000FF);

    EXPECT_EQ(bitmap.stride(), 12);
    const auto* bytes = reinterpret_cast<const unsigned char*>(bitmap.data());
    // Reads through stride() as a renderer walking rows by bytes would: 12 + 2 * 4 = byte 20, the
    // sixth word, pixel (2, 1).
    EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(bytes + bitmap.stride() + 2 * 4), 0xFF0000FFu);

    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {3, 1}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        bitmap.setPixel32(x, y, 0xFFFFFFFF);
        EXPECT_EQ(bitmap.getPixel32(x, y), 0u);
        EXPECT_EQ(bitmap.getPixel(x, y), 0u);
    }
    // The '?' is the blue pixel set at the start, whose low byte is not a digit.
    EXPECT_EQ(picture(bitmap), "...|..?");
}

struct FillCase {
    Rectangle area;
    std::string expected;
};

TEST(BitmapDataTest, FillRectIsClippedToTheBitmap) {
    // Both edges are floored and the right and bottom ones are left out: x 0.5 with width 1 runs
    // from 0 to 1 and fills one column. Starting at -2 with width 4 ends at 2, so two columns
    // remain. A NaN, or the NaN that -infinity plus infinity gives for the right edge, fills
    // nothing, as does a negative width.
    const std::vector<FillCase> cases{
        {{1, 1, 2, 1}, "....|.11.|...."},       {{-2, -2, 4, 4}, "11..|11..|...."},
        {{3, 2, 5, 5}, "....|....|...1"},       {{-10, -10, 100, 100}, "1111|1111|1111"},
        {{0, 0, kInf, kInf}, "1111|1111|1111"}, {{0.5, 0.5, 1, 1}, "1...|....|...."},  // edges floored
        {{1.5, 0, 0.4, 3}, "....|....|...."},  // both edges floor to 1
        {{4, 0, 1, 3}, "....|....|...."},       {{2, 1, -1, 1}, "....|....|...."},
        {{kNaN, 0, 2, 2}, "....|....|...."},    {{-kInf, 0, kInf, 2}, "....|....|...."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.area.x << "," << c.area.y << " " << c.area.width << "x" << c.area.height);
        BitmapData bitmap(4, 3, true, 0);
        bitmap.fillRect(c.area, shade('1'));
        EXPECT_EQ(picture(bitmap), c.expected);
    }
}

struct CopyCase {
    Rectangle sourceRect;
    Point destPoint;
    std::string expected;
};

TEST(BitmapDataTest, CopyPixelsIsClippedToBothBitmaps) {
    const auto source = drawn("123|456|789");
    const std::vector<CopyCase> cases{
        {{0, 0, 3, 3}, {0, 0}, "123.|456.|789.|...."},
        {{1, 0, 2, 2}, {1, 2}, "....|....|.23.|.56."},
        // Past the destination's right and bottom, then its left and top.
        {{0, 0, 3, 3}, {2, 2}, "....|....|..12|..45"},
        {{0, 0, 3, 3}, {-1, -1}, "56..|89..|....|...."},
        // Past the source's left and top: the rectangle still lands on destPoint.
        {{-1, -1, 3, 3}, {0, 0}, "....|.12.|.45.|...."},
        {{1, 1, 5, 5}, {0, 0}, "56..|89..|....|...."},
        {{0.5, 0.9, 2, 1}, {1.7, 0.2}, ".12.|....|....|...."},
        {{-1e12, -1e12, 2e12, 2e12}, {-1e12, -1e12}, "123.|456.|789.|...."},
        {{0, 0, 3, 3}, {4, 0}, "....|....|....|...."},
        {{0, 0, 3, 3}, {-3, 0}, "....|....|....|...."},
        {{0, 0, 3, 3}, {0, 1e300}, "....|....|....|...."},
        {{3, 0, 3, 3}, {0, 0}, "....|....|....|...."},
        {{0, 0, -3, 3}, {0, 0}, "....|....|....|...."},
        {{kNaN, 0, 3, 3}, {0, 0}, "....|....|....|...."},
        {{0, 0, 3, 3}, {kNaN, 0}, "....|....|....|...."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "from " << c.sourceRect.x << "," << c.sourceRect.y << " " << c.sourceRect.width << "x"
                     << c.sourceRect.height << " to " << c.destPoint.x << "," << c.destPoint.y);
        // One pixel larger than the source each way, so a copy that runs past the source's edge
        // would show.
        BitmapData destination(4, 4, true, 0);
        destination.copyPixels(*source, c.sourceRect, c.destPoint);
        EXPECT_EQ(picture(destination), c.expected);
    }
}

struct BlendCase {
    bool destinationTransparent;
    std::uint32_t destination;
    std::uint32_t source;
    bool mergeAlpha;
    std::uint32_t expected;
};

// Merging adds the source to what its alpha lets through. For 0x80FF0000 over 0x800000FF the
// stored blue 0x80 is scaled by 127 / 255 to 0x40, alpha becomes 0x80 + 0x40 = 0xC0, and red reads
// back as 128 * 255 / 192 = 0xAA. Without merging the source pixel replaces the old one,
// transparency included. An opaque destination then takes the unpremultiplied colour, hence red
// 0xFF and not 0x80.
TEST(BitmapDataTest, CopyPixelsReplacesOrCompositesSourceOver) {
    const std::vector<BlendCase> cases{
        {true, 0xFF0000FF, 0x80FF0000, false, 0x80FF0000},
        {true, 0xFF0000FF, 0x80FF0000, true, 0xFF80007F},
        {true, 0x800000FF, 0x80FF0000, true, 0xC0AA0055},  // alpha 3/4: 2/3 red, 1/3 blue
        {true, 0x00000000, 0x80FF0000, true, 0x80FF0000},
        {true, 0xFF0000FF, 0x00000000, true, 0xFF0000FF},
        {true, 0xFF0000FF, 0x00000000, false, 0x00000000},
        {true, 0x800000FF, 0xFF00FF00, true, 0xFF00FF00},
        // An opaque destination stays opaque.
        {false, 0xFF0000FF, 0x80FF0000, false, 0xFFFF0000},
        {false, 0xFF0000FF, 0x00000000, false, 0xFF000000},
        {false, 0xFF0000FF, 0x80FF0000, true, 0xFF80007F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.source << (c.mergeAlpha ? " over " : " onto ")
                                          << c.destination << (c.destinationTransparent ? "" : " opaque"));
        BitmapData source(1, 1, true, c.source);
        BitmapData destination(1, 1, c.destinationTransparent, c.destination);
        destination.copyPixels(source, source.rect(), {0, 0}, c.mergeAlpha);
        EXPECT_EQ(destination.getPixel32(0, 0), c.expected);
    }
}

// The cases shift both ways because no single copying order suits both. Going left to right,
// "123." moved right by one would smear into "1111"; going right to left, "23" moved left by one
// would give "333." instead of "233.".
TEST(BitmapDataTest, CopyPixelsWithinOneBitmapReadsEveryPixelBeforeOverwritingIt) {
    const std::vector<std::pair<std::string, CopyCase>> cases{
        {"123.|456.|789.|....", {{0, 0, 3, 3}, {1, 1}, "123.|4123|7456|.789"}},
        {"....|.123|.456|.789", {{1, 1, 3, 3}, {0, 0}, "123.|4563|7896|.789"}},
        {"123.|....|....|....", {{0, 0, 3, 1}, {1, 0}, "1123|....|....|...."}},
        {"123.|....|....|....", {{1, 0, 2, 1}, {0, 0}, "233.|....|....|...."}},
    };
    for (const auto& [before, c] : cases) {
        SCOPED_TRACE(before + " -> " + c.expected);
        // The source rectangles hold only opaque digits, so merging and replacing must give the
        // same picture.
        for (const bool mergeAlpha : {false, true}) {
            // Drawn anew for each mode, as the copy changes its own source.
            const auto bitmap = drawn(before);
            bitmap->copyPixels(*bitmap, c.sourceRect, c.destPoint, mergeAlpha);
            EXPECT_EQ(picture(*bitmap), c.expected) << (mergeAlpha ? "merged" : "replaced");
        }
    }
}

// Each side is written after the copy is made, at a different pixel, so sharing in either
// direction would show.
TEST(BitmapDataTest, CloneIsAnIndependentCopy) {
    for (const bool transparent : {true, false}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        BitmapData original(3, 2, transparent, 0x80FF0000);
        original.setPixel32(2, 1, 0xFF00FF00);

        const auto copy = original.clone();
        copy->setPixel32(0, 0, 0x40000000);
        original.setPixel32(1, 0, 0xFF0000FF);

        EXPECT_EQ(copy->width(), 3);
        EXPECT_EQ(copy->height(), 2);
        EXPECT_EQ(copy->transparent(), transparent);
        EXPECT_EQ(copy->getPixel32(2, 1), 0xFF00FF00u);
        // Neither pixel was written on its own side after cloning, so both still hold the first
        // fill colour.
        EXPECT_EQ(copy->getPixel32(1, 0), original.getPixel32(0, 0));
        // The opaque copy raises alpha 0x40 to 0xFF, which shows that the clone took over the flag
        // and not just the pixels.
        EXPECT_EQ(copy->getPixel32(0, 0), transparent ? 0x40000000u : 0xFF000000u);
        EXPECT_EQ(original.getPixel32(0, 0), transparent ? 0x80FF0000u : 0xFFFF0000u);
    }
}

// The stray unlock() comes first on purpose. If it counted as -1, the two locks and one unlock
// after it would add up to 0 and locked() would be false too early.
TEST(BitmapDataTest, LocksNestAndAnUnmatchedUnlockIsIgnored) {
    BitmapData bitmap(1, 1);
    bitmap.unlock();
    bitmap.lock();
    bitmap.lock();
    bitmap.unlock();
    EXPECT_TRUE(bitmap.locked());
    bitmap.unlock();
    EXPECT_FALSE(bitmap.locked());
}

// A second dispose() is allowed; everything in the table must throw. A read outside the bitmap
// must throw as well, although on a live bitmap it returns 0, so the check for disposal has to
// come before the range check.
TEST(BitmapDataTest, EveryUseAfterDisposeIsRefused) {
    BitmapData live(2, 2);
    BitmapData bitmap(2, 2);
    bitmap.dispose();
    bitmap.dispose();

    // The const reference picks the const overload of data(), which needs its own check.
    const BitmapData& view = bitmap;
    const std::vector<std::pair<std::string, std::function<void()>>> uses{
        {"width", [&] { (void)view.width(); }},
        {"height", [&] { (void)view.height(); }},
        {"transparent", [&] { (void)view.transparent(); }},
        {"rect", [&] { (void)view.rect(); }},
        {"data", [&] { (void)bitmap.data(); }},
        {"const data", [&] { (void)view.data(); }},
        {"stride", [&] { (void)view.stride(); }},
        {"getPixel", [&] { (void)view.getPixel(0, 0); }},
        {"getPixel32", [&] { (void)view.getPixel32(0, 0); }},
        {"getPixel32 outside", [&] { (void)view.getPixel32(-1, 0); }},
        {"setPixel32", [&] { bitmap.setPixel32(0, 0, 0); }},
        {"fillRect",
         [&] {
             bitmap.fillRect({0, 0, 1, 1}, 0);
         }},
        {"copyPixels into it",
         [&] {
             bitmap.copyPixels(live, live.rect(), {0, 0});
         }},
        {"copyPixels from it",
         [&] {
             live.copyPixels(bitmap, {0, 0, 2, 2}, {0, 0});
         }},
        {"clone", [&] { (void)view.clone(); }},
        {"lock", [&] { bitmap.lock(); }},
        {"unlock", [&] { bitmap.unlock(); }},
        {"locked", [&] { (void)view.locked(); }},
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        EXPECT_THROW(use(), std::logic_error);
        // std::invalid_argument is a std::logic_error too, so only the text proves that disposal
        // was the reason. Each use therefore runs twice and must fail the same way both times.
        EXPECT_EQ(errorText(use), "BitmapData has been disposed");
    }
    // The refused copies left the live bitmap with its default opaque white.
    EXPECT_EQ(live.getPixel32(1, 1), 0xFFFFFFFFu);
}

// Sides and area are limited separately: 4096 x 4096 has allowed sides but is 16777216 pixels, one
// too many, while 8192 x 1 fails on its side alone.
TEST(BitmapDataTest, SizesOutsideTheLimitsAreRefused) {
    const std::vector<std::pair<int, int>> refused{{0, 1},    {1, 0},       {-1, 5},     {8192, 1},
                                                   {1, 8192}, {4096, 4096}, {8191, 8191}};
    for (const auto& [width, height] : refused) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        EXPECT_THROW((void)BitmapData(width, height), std::invalid_argument);
    }
    EXPECT_EQ(errorText([] { (void)BitmapData(0, 3); }),
              "BitmapData of 0x3 pixels: each side must be 1 to 8191 and the area at most 16777215");

    // The largest of each limit is accepted; 4095 x 4097 is exactly the largest area.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{8191, 1}, {1, 8191}, {4095, 4097}}) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        const BitmapData bitmap(width, height, false, 0);
        // Reading the last pixel shows that the whole area is there, not just that the size was
        // accepted.
        EXPECT_EQ(bitmap.getPixel32(width - 1, height - 1), 0xFF000000u);
    }
}

}  // namespace
