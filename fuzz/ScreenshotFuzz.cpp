// The lobby screenshot decoder, on any bytes: it inflates in bounded steps and refuses what does
// not hold together.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "application/LobbyScreenshot.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture =
        brx::corvid::application::LobbyScreenshot::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (picture) {
        (void)picture->getPixel32(picture->width() - 1, picture->height() - 1);
    }
    return 0;
}
