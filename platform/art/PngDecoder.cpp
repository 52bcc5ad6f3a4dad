/*
 * Reads PNG data through libpng's simplified API and turns it into premultiplied ARGB words.
 * readHeader() and decodeInto() each open the data afresh through begin(), which applies the size
 * limits before a pixel is decoded. decode() runs them in turn: the first gives the size of the
 * buffer that the second fills. checkHeader() applies the same limits to the leading bytes without
 * libpng, and nothing is kept between calls.
 */
#include "platform/art/PngDecoder.hpp"

#include <png.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <string>

#include "platform/art/ArtError.hpp"

namespace platform::art {

namespace {

// libpng's simplified reader keeps its longjmp inside libpng, so only this guard's release is
// needed on every way out.
class ImageGuard {
public:
    // Holds the image by reference, so the image must be declared before its guard and outlive it.
    explicit ImageGuard(png_image& image) : image_(image) {}
    ImageGuard(const ImageGuard&) = delete;
    ImageGuard& operator=(const ImageGuard&) = delete;
    ~ImageGuard() { png_image_free(&image_); }

private:
    png_image& image_;
};

[[noreturn]] void refuse(std::string_view why, const png_image& image) {
    throw ArtError(std::string(why) + " (" + image.message + ")");
}

void checkSize(std::uint32_t width, std::uint32_t height) {
    // The area limit bites even where both sides pass: 4096x4096 is 16,777,216 pixels, one too
    // many.
    const std::uint64_t pixels = std::uint64_t{width} * height;
    if (width > PngDecoder::maxSide || height > PngDecoder::maxSide || pixels > PngDecoder::maxPixels) {
        throw ArtError("PNG of " + std::to_string(width) + "x" + std::to_string(height) +
                       " pixels is too large; at most " + std::to_string(PngDecoder::maxSide) +
                       " a side and " + std::to_string(PngDecoder::maxPixels) + " in all");
    }
}

// Rounded to nearest, so that opaque pixels keep their colours exactly.
std::uint32_t premultiplied(std::uint32_t channel, std::uint32_t alpha) {
    // Adding 127 rounds the division: channel 200 at alpha 128 gives 25,727 / 255 = 100, and any
    // channel at alpha 0 gives 0.
    return (channel * alpha + 127) / 255;
}

// Decoded as native ARGB32 words, alpha not yet applied to the colours.
constexpr png_uint_32 WORD_FORMAT =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

// Scales each word's colours by its alpha.
void premultiply(std::uint32_t* pixels, std::size_t count) {
    for (std::uint32_t* pixel = pixels; pixel != pixels + count; ++pixel) {
        const std::uint32_t alpha = *pixel >> 24;
        // Scaling by 255 gives back the same channel, so skipping these words changes nothing but
        // the time taken.
        if (alpha == 0xFF) {
            continue;
        }
        *pixel = alpha << 24 | premultiplied(*pixel >> 16 & 0xFF, alpha) << 16 |
                 premultiplied(*pixel >> 8 & 0xFF, alpha) << 8 | premultiplied(*pixel & 0xFF, alpha);
    }
}

// Begins reading: the header is read and checked.
void begin(png_image& image, std::span<const std::uint8_t> png) {
    // libpng checks the version on entry, so it must be set before the read begins.
    image.version = PNG_IMAGE_VERSION;
    if (png.empty()) {
        throw ArtError("PNG data is empty");
    }
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        refuse("not readable PNG data", image);
    }
    checkSize(image.width, image.height);
}

std::uint32_t bigEndianWord(std::span<const std::uint8_t> bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

}  // namespace

void PngDecoder::checkHeader(std::span<const std::uint8_t> start) {
    // The signature, then the header chunk's length (13) and type.
    static constexpr std::uint8_t kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                              0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // The length is tested first, since the comparison reads 16 bytes and the two words after them
    // end at byte 24.
    if (start.size() < headerBytes || !std::equal(std::begin(kStart), std::end(kStart), start.begin())) {
        return;
    }
    checkSize(bigEndianWord(start.subspan(16)), bigEndianWord(start.subspan(20)));
}

PixelBuffer PngDecoder::decode(std::span<const std::uint8_t> png) {
    const Header header = readHeader(png);
    PixelBuffer buffer{header.width, header.height,
                       std::vector<std::uint32_t>(std::size_t{header.width} * header.height)};
    decodeInto(png, buffer.pixels.data());
    return buffer;
}

PngDecoder::Header PngDecoder::readHeader(std::span<const std::uint8_t> png) {
    png_image image{};
    const ImageGuard guard(image);
    begin(image, png);
    return {image.width, image.height, (image.format & PNG_FORMAT_FLAG_ALPHA) == 0};
}

void PngDecoder::decodeInto(std::span<const std::uint8_t> png, std::uint32_t* pixels) {
    png_image image{};
    const ImageGuard guard(image);
    begin(image, png);
    // Taken before the format is overwritten: WORD_FORMAT has an alpha channel, so a later test
    // would call every picture translucent.
    const bool opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    image.format = WORD_FORMAT;
    // A row stride of 0 means rows packed without gaps, top row first, which is how PixelBuffer
    // indexes them.
    if (!png_image_finish_read(&image, nullptr, pixels, 0, nullptr)) {
        refuse("corrupt or truncated PNG data", image);
    }
    if (!opaque) {
        premultiply(pixels, std::size_t{image.width} * image.height);
    }
}

}  // namespace platform::art
