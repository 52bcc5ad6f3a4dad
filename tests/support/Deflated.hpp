/*
 * Compresses test bytes at level 9 into a buffer sized for the worst case by compressBound, then
 * cuts it to the length compress2 reports through size.
 */
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace test_support {

// `plain` as one zlib stream (link ZLIB::ZLIB).
inline std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& plain) {
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::vector<std::uint8_t> out(size);
    EXPECT_EQ(compress2(out.data(), &size, plain.data(), static_cast<uLong>(plain.size()), 9), Z_OK);
    out.resize(size);
    return out;
}

}  // namespace test_support
