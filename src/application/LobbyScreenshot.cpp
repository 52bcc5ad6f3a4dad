/*
 * Turns one zlib stream into an opaque bitmap in two stages. The first fill() inflates just the
 * eight header bytes, decode() checks the sides they give, and only then does a second fill() on
 * the same stream fetch the pixels. Damaged or short data ends in a null picture.
 */
#include "application/LobbyScreenshot.hpp"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace brx::corvid::application {

namespace {

using platform::display::BitmapData;

constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kStepBytes = 64 * 1024;

// Inflates until `out` holds `wanted` bytes or the stream ends; false on a damaged stream.
class Inflater {
public:
    explicit Inflater(std::string_view input) {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        // zlib counts input in a 32-bit field here, so a longer input is cut to UINT32_MAX bytes
        // instead of wrapping round.
        stream_.avail_in = static_cast<uInt>(std::min<std::size_t>(input.size(), UINT32_MAX));
        ready_ = inflateInit(&stream_) == Z_OK;
    }
    ~Inflater() {
        if (ready_) {
            inflateEnd(&stream_);
        }
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Appends to `out` and keeps the stream's position between calls; `wanted` is the total size,
    // not the number of extra bytes.
    bool fill(std::vector<unsigned char>& out, std::size_t wanted) {
        if (!ready_) {
            return false;
        }
        while (out.size() < wanted && !ended_) {
            // With 100000 bytes wanted and none held, the steps are 65536 and then 34464.
            const std::size_t step = std::min(kStepBytes, wanted - out.size());
            const std::size_t before = out.size();
            out.resize(before + step);
            stream_.next_out = out.data() + before;
            stream_.avail_out = static_cast<uInt>(step);
            const int result = inflate(&stream_, Z_NO_FLUSH);
            // Drops the part of the step that inflate() left unwritten, so size() counts real
            // bytes only.
            out.resize(before + step - stream_.avail_out);
            if (result == Z_STREAM_END) {
                ended_ = true;
            } else if (result != Z_OK) {
                // Input that runs out early also ends here, as zlib then reports Z_BUF_ERROR, and
                // the loop cannot spin without progress.
                return false;
            }
        }
        return out.size() >= wanted;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
    bool ended_ = false;
};

// The bytes 00 00 02 80 give 640.
std::uint32_t bigEndian(const unsigned char* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

}  // namespace

std::shared_ptr<BitmapData> LobbyScreenshot::decode(std::string_view bytes) {
    Inflater inflater(bytes);
    std::vector<unsigned char> inflated;
    if (!inflater.fill(inflated, kHeaderBytes)) {
        return nullptr;
    }
    const std::uint64_t width = bigEndian(inflated.data());
    const std::uint64_t height = bigEndian(inflated.data() + 4);
    // The sides are 64-bit, so the product cannot wrap, and the check precedes any allocation
    // sized by the header.
    if (width == 0 || height == 0 || width > BitmapData::MAX_SIDE || height > BitmapData::MAX_SIDE ||
        width * height > BitmapData::MAX_PIXELS) {
        return nullptr;
    }
    const std::size_t pixels = static_cast<std::size_t>(width * height);
    if (!inflater.fill(inflated, kHeaderBytes + 4 * pixels)) {
        return nullptr;
    }
    auto picture = std::make_shared<BitmapData>(static_cast<int>(width), static_cast<int>(height), false);
    const unsigned char* word = inflated.data() + kHeaderBytes;
    picture->lock();
    for (int y = 0; y < static_cast<int>(height); ++y) {
        for (int x = 0; x < static_cast<int>(width); ++x, word += 4) {
            // The stored alpha is replaced: 0x12345678 becomes 0xFF345678.
            picture->setPixel32(x, y, 0xFF000000U | (bigEndian(word) & 0x00FFFFFFU));
        }
    }
    picture->unlock();
    return picture;
}

}  // namespace brx::corvid::application
