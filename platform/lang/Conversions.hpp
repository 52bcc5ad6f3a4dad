#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The runtime's value rules: wherever a text is "read as a number" or a number is written out,
// these give the answer the game code was written against. None of them depends on the C locale.
namespace platform::lang {

// Text read as a number. Empty or all-white-space text is 0; surrounding white space is skipped;
// a decimal (optional sign, fraction, exponent), an unsigned "0x"/"0X" hex integer or a signed
// "Infinity" is read; anything else, trailing garbage included ("12px", "1,5"), is NaN.
double toNumber(std::string_view text);

// A number as a 32-bit integer: truncated toward zero and wrapped modulo 2^32; NaN and the
// infinities give 0.
std::int32_t toInt32(double value);
std::uint32_t toUint32(double value);

std::int32_t textToInt32(std::string_view text);
std::uint32_t textToUint32(std::string_view text);

// The shortest text that reads back as the same number: integers without a fraction, "NaN",
// "Infinity", "-Infinity", both zeros "0"; exponent form ("1e+21", "1e-7") below 1e-6 and from
// 1e21 in magnitude, plain decimals in between.
std::string numberToText(double value);

std::string booleanToText(bool value);

// Stored options are true only when they read exactly "true".
bool isExactlyTrue(std::string_view text);

// Truthiness of a text: any non-empty text is true, "false" and "0" included.
bool textToBoolean(std::string_view text);

}  // namespace platform::lang
