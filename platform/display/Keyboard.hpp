/*
 * Gives names to numeric key codes as compile-time constants, for comparing with the keyCode of a
 * keyboard event.
 */
#pragma once

#include <cstdint>

namespace platform::display {

// The key codes KeyboardEvent::keyCode takes for the keys games handle. The handset keys lie above
// the range of desktop key codes so they can never be mistaken for one.
struct Keyboard {
    // These first five equal the ASCII control codes and the space.
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t ESCAPE = 27;
    static constexpr std::uint32_t SPACE = 32;
    // From here on a code names a key and not a character: 33 and 37 are the exclamation mark and
    // the percent sign in ASCII.
    static constexpr std::uint32_t PAGE_UP = 33;
    static constexpr std::uint32_t PAGE_DOWN = 34;
    static constexpr std::uint32_t END = 35;
    static constexpr std::uint32_t HOME = 36;
    // The arrows are consecutive, so a range check from LEFT to DOWN covers all four.
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;

    // The digits follow ASCII without a gap, so NUMBER_0 + 7 is 55, which is NUMBER_7.
    static constexpr std::uint32_t NUMBER_0 = 48;
    static constexpr std::uint32_t NUMBER_1 = 49;
    static constexpr std::uint32_t NUMBER_2 = 50;
    static constexpr std::uint32_t NUMBER_3 = 51;
    static constexpr std::uint32_t NUMBER_4 = 52;
    static constexpr std::uint32_t NUMBER_5 = 53;
    static constexpr std::uint32_t NUMBER_6 = 54;
    static constexpr std::uint32_t NUMBER_7 = 55;
    static constexpr std::uint32_t NUMBER_8 = 56;
    static constexpr std::uint32_t NUMBER_9 = 57;

    // The letters have the codes of the ASCII capitals, so A + 2 is C. A small letter must be
    // capitalised before it is compared: 'a' is 97, outside this run.
    static constexpr std::uint32_t A = 65;
    static constexpr std::uint32_t B = 66;
    static constexpr std::uint32_t C = 67;
    static constexpr std::uint32_t D = 68;
    static constexpr std::uint32_t E = 69;
    static constexpr std::uint32_t F = 70;
    static constexpr std::uint32_t G = 71;
    static constexpr std::uint32_t H = 72;
    static constexpr std::uint32_t I = 73;
    static constexpr std::uint32_t J = 74;
    static constexpr std::uint32_t K = 75;
    static constexpr std::uint32_t L = 76;
    static constexpr std::uint32_t M = 77;
    static constexpr std::uint32_t N = 78;
    static constexpr std::uint32_t O = 79;
    static constexpr std::uint32_t P = 80;
    static constexpr std::uint32_t Q = 81;
    static constexpr std::uint32_t R = 82;
    static constexpr std::uint32_t S = 83;
    static constexpr std::uint32_t T = 84;
    static constexpr std::uint32_t U = 85;
    static constexpr std::uint32_t V = 86;
    static constexpr std::uint32_t W = 87;
    static constexpr std::uint32_t X = 88;
    static constexpr std::uint32_t Y = 89;
    static constexpr std::uint32_t Z = 90;

    // Handset keys.
    static constexpr std::uint32_t MENU = 0x01000012;
    // The handset codes need more than 16 bits. Stored in a narrower type this one would shrink to
    // 0x16, or 22, and no longer match.
    static constexpr std::uint32_t BACK = 0x01000016;
    static constexpr std::uint32_t SEARCH = 0x0100001F;
};

}  // namespace platform::display
