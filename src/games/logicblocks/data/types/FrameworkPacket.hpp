/*
 * Converts the state text to a 32-bit integer once, on construction, so that readers get a number
 * and the text need not be kept.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::logicblocks::data::types {

// The framework state of an answer.
class FrameworkPacket {
public:
    explicit FrameworkPacket(std::string_view state) : state_(platform::lang::textToInt32(state)) {}

    std::int32_t state() const noexcept { return state_; }

private:
    std::int32_t state_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
