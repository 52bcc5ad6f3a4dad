#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform::compress {

// A damaged, truncated or oversized zlib stream.
class ZlibError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Inflates one whole zlib stream (RFC 1950: header, deflate data, Adler-32) over the system zlib.
class ZlibReader {
public:
    ZlibReader() = delete;

    // The inflated bytes. Refuses, with a ZlibError naming the fault, a stream that is damaged, that
    // ends before its checksum, that has bytes after its end, or whose output would pass `maxBytes`.
    static std::vector<std::uint8_t> inflate(std::span<const std::uint8_t> stream, std::size_t maxBytes);
};

}  // namespace platform::compress
