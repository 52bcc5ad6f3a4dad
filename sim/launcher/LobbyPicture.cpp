/*
 * Packs a bitmap into a compressed byte string and puts it on disk. write() encodes first, so a
 * failed compression throws before any folder or file is touched. The bytes then go to a
 * neighbouring ".partial" file, which takes the final name as the last step.
 */
#include "sim/launcher/LobbyPicture.hpp"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace sim::launcher {

namespace {

// Shifts fix the byte order whatever the machine's own: 1280 goes out as 00 00 05 00.
void putWord(std::vector<unsigned char>& out, std::uint32_t word) {
    out.push_back(static_cast<unsigned char>(word >> 24));
    out.push_back(static_cast<unsigned char>(word >> 16));
    out.push_back(static_cast<unsigned char>(word >> 8));
    out.push_back(static_cast<unsigned char>(word));
}

}  // namespace

std::string LobbyPicture::encode(const platform::display::BitmapData& picture) {
    std::vector<unsigned char> raw;
    // Two header words and one word a pixel: 1280 x 800 reserves 4,096,008 bytes.
    raw.reserve(8 + 4 * static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()));
    putWord(raw, static_cast<std::uint32_t>(picture.width()));
    putWord(raw, static_cast<std::uint32_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            putWord(raw, picture.getPixel32(x, y));
        }
    }
    // The bound covers the worst case; compress() then overwrites `size` with the length really
    // used, and the string is cut to it.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) {
        throw std::runtime_error("the lobby picture cannot be compressed");
    }
    out.resize(size);
    return out;
}

void LobbyPicture::write(const platform::display::BitmapData& picture, const std::filesystem::path& file) {
    const std::string bytes = encode(picture);
    std::filesystem::create_directories(file.parent_path());
    // Written beside and moved over, so that a launcher never reads half a picture.
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    // The block above has closed the stream by now. Both names share a folder, so this is a rename
    // and not a copy.
    std::filesystem::rename(partial, file);
}

}  // namespace sim::launcher
