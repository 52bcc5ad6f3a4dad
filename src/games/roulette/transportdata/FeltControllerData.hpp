#pragma once

#include <cstdint>

namespace brx::corvid::games::roulette::transportdata {

// A bet spot touched on the felt: the group (0 to 8, group order) and the spot within it.
struct FeltControllerData {
    std::int32_t betTypeId = 0;
    std::int32_t betId = 0;
};

}  // namespace brx::corvid::games::roulette::transportdata
