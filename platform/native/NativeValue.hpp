#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/lang/Any.hpp"

namespace platform::native {

// What passes between the program and a native function, as the runtime would carry it: none,
// bool, std::int32_t, std::uint32_t, double, std::string, Bytes or Object, inside an Any.
using Bytes = std::vector<std::uint8_t>;
// An object result: its fields by name.
using Object = std::map<std::string, lang::Any, std::less<>>;

// The runtime's truthiness: none, false, 0, NaN and the empty text are false; everything else,
// every object and byte array included, is true.
bool isTruthy(const lang::Any& value);

// The value when it is an integer of the 32-bit range (an int, a uint or a whole double that
// fits), as a script's `is int` tells it; none otherwise.
std::optional<std::int32_t> asInt32(const lang::Any& value);

// The value when it is text, none otherwise.
std::optional<std::string> asText(const lang::Any& value);

}  // namespace platform::native
