/*
 * Turns one complete zlib stream into bytes by feeding the input to zlib's inflate and collecting
 * the output through a fixed stack buffer. A small holder owns the zlib state for the length of
 * the call, so that a throw in the loop still frees it. The loop succeeds at the stream's own end
 * marker alone; size, damage and truncation are checked inside it, leftover input after it.
 */
#include "platform/compress/ZlibReader.hpp"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

namespace platform::compress {

namespace {

// Ends the stream on every way out.
class InflateStream {
public:
    // The z_stream is zeroed before this runs, which selects zlib's default allocators. If the
    // start fails the constructor throws, and the destructor does not run.
    InflateStream() {
        if (inflateInit(&stream_) != Z_OK) {
            throw ZlibError("zlib: cannot start inflating");
        }
    }
    ~InflateStream() { inflateEnd(&stream_); }
    // A copy would share the internal state and end it twice.
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    z_stream& get() noexcept { return stream_; }

private:
    z_stream stream_{};
};

// zlib counts in uInt: hand it at most that much at a time.
uInt chunk(std::size_t left) {
    return static_cast<uInt>(std::min<std::size_t>(left, std::numeric_limits<uInt>::max()));
}

}  // namespace

std::vector<std::uint8_t> ZlibReader::inflate(std::span<const std::uint8_t> input, std::size_t maxBytes) {
    InflateStream holder;
    z_stream& stream = holder.get();
    std::vector<std::uint8_t> out;
    std::size_t inputUsed = 0;
    std::uint8_t buffer[16384];
    for (;;) {
        stream.next_in = const_cast<Bytef*>(input.data() + inputUsed);
        const uInt offered = chunk(input.size() - inputUsed);
        stream.avail_in = offered;
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        const int result = ::inflate(&stream, Z_NO_FLUSH);
        // avail_in is what zlib left unread, so 100 offered and 30 left moves the position by 70.
        inputUsed += offered - stream.avail_in;
        const std::size_t produced = sizeof buffer - stream.avail_out;
        // Checked before appending, so out never grows past the limit; an output of exactly
        // maxBytes passes.
        if (out.size() + produced > maxBytes) {
            throw ZlibError("zlib: inflated data larger than " + std::to_string(maxBytes) + " bytes");
        }
        out.insert(out.end(), buffer, buffer + produced);
        if (result == Z_STREAM_END) {
            break;
        }
        if (result == Z_NEED_DICT) {
            throw ZlibError("zlib: stream needs a preset dictionary");
        }
        if (result == Z_DATA_ERROR || result == Z_MEM_ERROR || result == Z_STREAM_ERROR) {
            throw ZlibError(std::string("zlib: damaged stream (") + (stream.msg ? stream.msg : "no detail") +
                            ")");
        }
        // Z_BUF_ERROR with nothing produced and nothing left to read: the stream stops short.
        if (produced == 0 && inputUsed == input.size()) {
            throw ZlibError("zlib: stream ends before its checksum");
        }
    }
    if (inputUsed != input.size()) {
        throw ZlibError("zlib: " + std::to_string(input.size() - inputUsed) +
                        " bytes after the end of the stream");
    }
    return out;
}

}  // namespace platform::compress
