#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace test_support {

// The largest difference between two pixels over their four channels.
inline int channelDistance(std::uint32_t p, std::uint32_t q) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        worst = std::max(
            worst, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
    }
    return worst;
}

}  // namespace test_support
