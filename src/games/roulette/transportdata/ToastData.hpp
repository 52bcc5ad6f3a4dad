#pragma once

#include <cstdint>
#include <string>

namespace brx::corvid::games::roulette::transportdata {

// A refusal shown at a spot's pile.
struct ToastData {
    std::int32_t betTypeId = 0;
    std::int32_t betId = 0;
    std::string message;
};

}  // namespace brx::corvid::games::roulette::transportdata
