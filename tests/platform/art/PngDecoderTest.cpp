#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ArtFixture.hpp"
#include "platform/art/ArtError.hpp"
#include "platform/art/PngDecoder.hpp"

namespace platform::art {
namespace {

using ::testing::StartsWith;

std::string decodeError(const std::vector<std::uint8_t>& png) {
    try {
        PngDecoder::decode(png);
    } catch (const ArtError& error) {
        return error.what();
    }
    return "";
}

std::vector<std::uint8_t> chipPng() {
    return art_test::fileBytes(art_test::tableFolder() / "chip.png");
}

void appendWord(std::vector<std::uint8_t>& bytes, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(word >> shift));
    }
}

void appendChunk(std::vector<std::uint8_t>& png, const std::string& type,
                 const std::vector<std::uint8_t>& data) {
    appendWord(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    appendWord(png, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// The start of an 8-bit RGBA PNG of the given size, up to its first (empty) data chunk: enough for
// its size to be known, not for any pixel.
std::vector<std::uint8_t> pngStart(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    appendWord(header, width);
    appendWord(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", {});
    return png;
}

TEST(PngDecoderTest, DecodesToPremultipliedArgbRowsFromTheTop) {
    // chip.png holds, as straight RGBA: opaque red, green, blue, white; red at alpha 128, green at
    // 64, (200, 100, 50) at 128, white at 0; (10, 20, 30) at 1, white at 254, opaque grey, black
    // at 0; opaque black, opaque (1, 2, 3), (100, 150, 200) at 200, (250, 128, 6) at 127.
    const std::vector<std::uint32_t> expected{
        0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF,  //
        0x80800000, 0x40004000, 0x80643219, 0x00000000,  //
        0x01000000, 0xFEFEFEFE, 0xFF808080, 0x00000000,  //
        0xFF000000, 0xFF010203, 0xC84E769D, 0x7F7D4003,
    };
    const PixelBuffer chip = PngDecoder::decode(chipPng());
    EXPECT_EQ(chip.width, 4u);
    EXPECT_EQ(chip.height, 4u);
    EXPECT_EQ(chip.pixels, expected);
    EXPECT_EQ(chip.at(2, 1), 0x80643219u);
}

// A whole 8-bit PNG of `rows` given as RGB triples, colour type 2: no alpha and no transparent colour.
std::vector<std::uint8_t> rgbPng(std::uint32_t width, const std::vector<std::vector<std::uint8_t>>& rows) {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    appendWord(header, width);
    appendWord(header, static_cast<std::uint32_t>(rows.size()));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    appendChunk(png, "IHDR", header);
    std::vector<std::uint8_t> raw;
    for (const auto& row : rows) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), row.begin(), row.end());
    }
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

TEST(PngDecoderTest, TheHeaderTellsSizeAndOpacityAndDecodingIntoABufferMatchesDecode) {
    const std::vector<std::uint8_t> opaque = rgbPng(2, {{255, 0, 0, 1, 2, 3}, {10, 20, 30, 255, 255, 255}});
    const PngDecoder::Header opaqueHeader = PngDecoder::readHeader(opaque);
    EXPECT_EQ(opaqueHeader.width, 2u);
    EXPECT_EQ(opaqueHeader.height, 2u);
    EXPECT_TRUE(opaqueHeader.opaque);
    std::vector<std::uint32_t> words(4);
    PngDecoder::decodeInto(opaque, words.data());
    EXPECT_EQ(words, (std::vector<std::uint32_t>{0xFFFF0000, 0xFF010203, 0xFF0A141E, 0xFFFFFFFF}));

    const PngDecoder::Header chipHeader = PngDecoder::readHeader(chipPng());
    EXPECT_FALSE(chipHeader.opaque);
    std::vector<std::uint32_t> chip(std::size_t{chipHeader.width} * chipHeader.height);
    PngDecoder::decodeInto(chipPng(), chip.data());
    EXPECT_EQ(chip, PngDecoder::decode(chipPng()).pixels);

    // The header alone is read: pixel data that is corrupt passes until it is decoded.
    std::vector<std::uint8_t> flipped = chipPng();
    flipped[50] ^= 0x55;
    EXPECT_EQ(PngDecoder::readHeader(flipped).width, 4u);
    EXPECT_THROW(PngDecoder::decodeInto(flipped, chip.data()), ArtError);
    EXPECT_THROW(PngDecoder::readHeader(std::vector<std::uint8_t>{'n', 'o'}), ArtError);
    EXPECT_THROW(PngDecoder::readHeader(pngStart(8192, 1)), ArtError);
}

TEST(PngDecoderTest, RefusesDataThatIsNotPng) {
    EXPECT_EQ(decodeError({}), "PNG data is empty");
    const std::string text = "GIF89a, not a PNG";
    EXPECT_EQ(decodeError({text.begin(), text.end()}), "not readable PNG data (Not a PNG file)");
}

TEST(PngDecoderTest, RefusesDataCutShortOfItsLastPixel) {
    // chip.png: signature to byte 8, header chunk to 33, pixel chunk to 102, end chunk to 114.
    const std::vector<std::uint8_t> whole = chipPng();
    const auto cutAt = [&whole](std::size_t length) {
        return std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    };
    for (std::size_t length : {4, 20, 33}) {
        EXPECT_EQ(decodeError(cutAt(length)), "not readable PNG data (read beyond end of data)") << length;
    }
    for (std::size_t length : {41, 60, 98}) {
        EXPECT_EQ(decodeError(cutAt(length)), "corrupt or truncated PNG data (read beyond end of data)")
            << length;
    }
    // Every pixel is there without the end chunk, so that loss is let pass.
    EXPECT_EQ(PngDecoder::decode(cutAt(102)), PngDecoder::decode(whole));
}

TEST(PngDecoderTest, RefusesCorruptPixelData) {
    std::vector<std::uint8_t> flipped = chipPng();
    flipped[50] ^= 0x55;  // inside the compressed pixels, so their checksum fails
    EXPECT_THAT(decodeError(flipped), StartsWith("corrupt or truncated PNG data ("));
}

TEST(PngDecoderTest, RefusesBitmapsOverTheSizeLimitsBeforeDecodingThem) {
    const std::string limits = " pixels is too large; at most 8191 a side and 16777215 in all";
    EXPECT_EQ(decodeError(pngStart(8192, 1)), "PNG of 8192x1" + limits);
    EXPECT_EQ(decodeError(pngStart(1, 8192)), "PNG of 1x8192" + limits);
    EXPECT_EQ(decodeError(pngStart(4096, 4096)), "PNG of 4096x4096" + limits);
    // Within the limits the size passes, and the missing pixels are what is refused.
    EXPECT_THAT(decodeError(pngStart(8191, 2048)), StartsWith("corrupt or truncated PNG data ("));
    EXPECT_THAT(decodeError(pngStart(8191, 1)), StartsWith("corrupt or truncated PNG data ("));
}

}  // namespace
}  // namespace platform::art
