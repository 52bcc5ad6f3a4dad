/*
 * Inflates a compressed table of recorded ball runs, sorts the runs by landing number and hands
 * them out. Construction does all the decoding: decode() walks the inflated bytes with one
 * FieldReader, whose position moves on through readRecord() run by run. A bad field throws out of
 * the constructor, so no half-decoded manager exists. The runs are handed out as references into
 * paths_, which stay valid until dispose() or destruction.
 */
#include "games/roulette/wheel/PathManager.hpp"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>

#include "games/roulette/util/MathUtil.hpp"
#include "platform/compress/ZlibReader.hpp"

namespace brx::corvid::games::roulette::wheel {

namespace {

// Big-endian fields over the inflated bytes; every read is checked against what is left.
class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Cannot wrap below zero, because word() alone moves at_ and checks the room first.
    std::size_t left() const noexcept { return bytes_.size() - at_; }

    std::uint32_t word(const std::string& what) {
        if (left() < 4) {
            throw PathTableError("path table: " + what + " needs 4 bytes, " + std::to_string(left()) +
                                 " left");
        }
        // Each byte is widened before its shift, so the top byte cannot reach a sign bit. The
        // bytes 00 00 01 2C read as 300.
        const std::uint32_t value = (std::uint32_t{bytes_[at_]} << 24) |
                                    (std::uint32_t{bytes_[at_ + 1]} << 16) |
                                    (std::uint32_t{bytes_[at_ + 2]} << 8) | std::uint32_t{bytes_[at_ + 3]};
        at_ += 4;
        return value;
    }
    std::int32_t int32(const std::string& what) { return static_cast<std::int32_t>(word(what)); }
    float float32(const std::string& what) { return std::bit_cast<float>(word(what)); }

    // A count of items of `itemBytes` each that must fit in what is left.
    std::int32_t count(const std::string& what, std::size_t itemBytes) {
        const std::int32_t value = int32(what);
        if (value < 0) {
            throw PathTableError("path table: " + what + " " + std::to_string(value) + " is negative");
        }
        // Dividing the bytes left avoids a product that could overflow. With 100 bytes left and
        // items of 28, a count of 3 passes and 4 is refused.
        if (static_cast<std::size_t>(value) > left() / itemBytes) {
            throw PathTableError(
                "path table: " + what + " " + std::to_string(value) + " needs " +
                std::to_string(static_cast<std::int64_t>(value) * static_cast<std::int64_t>(itemBytes)) +
                " bytes, " + std::to_string(left()) + " left");
        }
        return value;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The wheel counts a run's time and its bounces in whole milliseconds of 32 bits.
bool playableSeconds(double seconds) {
    // The bound lets seconds be turned into 32-bit milliseconds later: 2147483 s passes, 2147484 s
    // does not. Negative values pass here, so a caller that cannot take them must test for that
    // itself.
    return std::isfinite(seconds) && std::abs(seconds) * 1000.0 < 2147483647.0;
}

// The smallest record: five fields and one frame.
constexpr std::size_t MIN_RECORD_BYTES = 20 + 8;

// The reads follow the order of the stream, so moving one would shift the meaning of all fields
// after it.
Path readRecord(FieldReader& reader, std::int32_t index) {
    const std::string record = "record " + std::to_string(index) + ": ";
    Path path;
    const std::int32_t landId = reader.int32(record + "landing number");
    if (landId < 0 || landId >= PathManager::NUMBER_COUNT) {
        throw PathTableError("path table: " + record + "landing number " + std::to_string(landId) +
                             " is not 0 to 36");
    }
    path.setLandId(landId);
    const std::int32_t frames = reader.int32(record + "frame count");
    if (frames < 1) {
        throw PathTableError("path table: " + record + "frame count " + std::to_string(frames) +
                             " is below 1");
    }
    const double time = reader.float32(record + "duration");
    // A time of 0.0009 s truncates to 0 ms and is refused, since the wheel divides by the whole
    // milliseconds of the run.
    if (!playableSeconds(time) || std::trunc(time * 1000.0) < 1) {
        throw PathTableError("path table: " + record + "duration " + std::to_string(time) +
                             " is not a finite time of at least 1 ms");
    }
    path.setTime(time);
    // Integer division drops the hundredths towards zero: 12345 becomes 123 and -150 becomes -1.
    path.setEndRotation(reader.int32(record + "end rotation") / 100);
    const std::int32_t soundCount = reader.count(record + "sound count", 4);
    path.sounds.resize(static_cast<std::size_t>(soundCount));
    double previous = 0;
    for (double& interval : path.sounds) {
        const double at = reader.float32(record + "sound time");
        if (!playableSeconds(at)) {
            throw PathTableError("path table: " + record + "sound time " + std::to_string(at) +
                                 " is not a finite time");
        }
        // Turns times from the start into gaps: 1.0, 1.5 and 1.75 become 1.0, 0.5 and 0.25. The
        // absolute value keeps a gap from going negative when a time lies before its predecessor.
        interval = std::abs(at - previous);
        previous = at;
    }
    // The frame count comes before the sounds in the stream but is checked here, once the sounds
    // are consumed and before the arrays are sized by it. A frame takes two 4-byte values.
    if (static_cast<std::size_t>(frames) > reader.left() / 8) {
        throw PathTableError("path table: " + record + "frame count " + std::to_string(frames) + " needs " +
                             std::to_string(static_cast<std::int64_t>(frames) * 8) + " bytes, " +
                             std::to_string(reader.left()) + " left");
    }
    path.setTotalFrames(frames);
    path.posx.resize(static_cast<std::size_t>(frames));
    path.posy.resize(static_cast<std::size_t>(frames));
    for (std::size_t k = 0; k < path.posx.size(); ++k) {
        path.posx[k] = reader.int32(record + "position x") / 100.0;
        path.posy[k] = reader.int32(record + "position y") / 100.0;
    }
    return path;
}

}  // namespace

PathManager::PathManager() : PathManager(PathBytesClass()) {}

PathManager::PathManager(std::span<const std::uint8_t> table)
    : bytes_(platform::compress::ZlibReader::inflate(table, MAX_TABLE_BYTES)) {
    decode();
}

void PathManager::decode() {
    FieldReader reader(bytes_);
    const std::int32_t count = reader.count("run count", MIN_RECORD_BYTES);
    for (std::int32_t i = 0; i < count; ++i) {
        Path path = readRecord(reader, i);
        // readRecord() has already held the landing number to 0 to 36, so it is a valid index.
        // Appending keeps the runs of a number in table order.
        paths_[static_cast<std::size_t>(path.landId())].push_back(std::move(path));
    }
    if (reader.left() != 0) {
        throw PathTableError("path table: " + std::to_string(reader.left()) + " bytes after the last record");
    }
}

const Path& PathManager::getAvailablePathById(std::int32_t number) const {
    if (number >= 0 && number < NUMBER_COUNT) {
        const auto& runs = paths_[static_cast<std::size_t>(number)];
        if (!runs.empty()) {
            const auto last = static_cast<std::int32_t>(runs.size()) - 1;
            return runs[static_cast<std::size_t>(util::MathUtil::randRange(0, last))];
        }
    }
    if (paths_[0].empty()) {
        throw PathTableError("path table: no run of 0 to stand in for " + std::to_string(number));
    }
    return paths_[0].front();
}

const std::vector<Path>& PathManager::pathsOf(std::int32_t number) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<Path> none;
    return number >= 0 && number < NUMBER_COUNT ? paths_[static_cast<std::size_t>(number)] : none;
}

void PathManager::dispose() {
    for (auto& runs : paths_) {
        // clear() alone keeps the capacity, hence the request to shrink. References to runs handed
        // out earlier are dead from here on.
        runs.clear();
        runs.shrink_to_fit();
    }
    bytes_.clear();
    bytes_.shrink_to_fit();
}

}  // namespace brx::corvid::games::roulette::wheel
