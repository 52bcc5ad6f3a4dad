// The recorded ball-path table, inflated and decoded as the wheel does when it builds its view. An
// input whose first byte is odd is compressed first, so that mutations reach the decoder past the
// stream's checksum; any other input is taken as the stream itself.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "games/roulette/wheel/PathManager.hpp"
#include "platform/compress/ZlibReader.hpp"

namespace {

std::vector<std::uint8_t> stream(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || data[0] % 2 == 0) {
        return {data, data + size};
    }
    uLongf length = compressBound(static_cast<uLong>(size - 1));
    std::vector<std::uint8_t> out(length);
    if (compress2(out.data(), &length, data + 1, static_cast<uLong>(size - 1), 1) != Z_OK) {
        return {};
    }
    out.resize(length);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using brx::corvid::games::roulette::wheel::PathManager;
    const std::vector<std::uint8_t> table = stream(data, size);
    try {
        PathManager manager(table);
        for (std::int32_t number = -1; number <= 37; ++number) {
            const auto& path = manager.getAvailablePathById(number);
            (void)path.posx.at(static_cast<std::size_t>(path.totalFrames() - 1));
            (void)static_cast<std::int32_t>(path.time() * 1000);
        }
    } catch (const platform::compress::ZlibError&) {
    } catch (const brx::corvid::games::roulette::wheel::PathTableError&) {
        // Refused, as a damaged table should be.
    }
    return 0;
}
