/*
 * Feeds ZlibReader::inflate() streams made by deflated() and checks both outcomes: the exact bytes
 * back, or a ZlibError with an exact message. Plain data comes from sample(). Apart from the empty
 * input, the refusals use one good stream, either edited or given too small a cap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/compress/ZlibReader.hpp"
#include "support/Deflated.hpp"

namespace {

using platform::compress::ZlibError;
using platform::compress::ZlibReader;

using Bytes = std::vector<std::uint8_t>;

// Gives the same bytes on every run: byte 1 is 7919 >> 3 = 989, which the cast cuts to 0xDD.
Bytes sample(std::size_t size) {
    Bytes plain(size);
    for (std::size_t i = 0; i < size; ++i) {
        plain[i] = static_cast<std::uint8_t>((i * 7919u) >> 3);
    }
    return plain;
}

TEST(ZlibReaderTest, InflatesStreamsOfEverySizeUpToTheCap) {
    // The cap equals the plain size, so output that exactly fills it must be accepted, even at 0.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{16384}, std::size_t{100000}}) {
        const Bytes plain = sample(size);
        EXPECT_EQ(ZlibReader::inflate(test_support::deflated(plain), size), plain) << size;
    }
}

TEST(ZlibReaderTest, RefusesEveryDamagedStreamNamingTheFault) {
    const Bytes good = test_support::deflated(sample(5000));
    // A zlib stream ends in a four-byte checksum, so this leaves one byte of it and all the
    // compressed data.
    Bytes truncated(good.begin(), good.end() - 3);
    Bytes trailing = good;
    trailing.push_back(0);
    Bytes badChecksum = good;
    badChecksum.back() ^= 0xFF;
    Bytes badHeader = good;
    badHeader[0] = 0x00;
    struct Case {
        const char* name;
        Bytes input;
        std::size_t cap;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"empty", {}, 5000, "zlib: stream ends before its checksum"},
        {"truncated", truncated, 5000, "zlib: stream ends before its checksum"},
        {"trailing byte", trailing, 5000, "zlib: 1 bytes after the end of the stream"},
        {"checksum", badChecksum, 5000, "zlib: damaged stream (incorrect data check)"},
        {"header", badHeader, 5000, "zlib: damaged stream (incorrect header check)"},
        {"over the cap", good, 4999, "zlib: inflated data larger than 4999 bytes"},
    };
    for (const Case& c : cases) {
        try {
            ZlibReader::inflate(c.input, c.cap);
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const ZlibError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
    }
}

}  // namespace
