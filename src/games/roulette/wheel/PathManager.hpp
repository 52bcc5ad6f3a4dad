#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "games/roulette/wheel/Path.hpp"

namespace brx::corvid::games::roulette::wheel {

// A path table that does not hold together; the text names the record and the field.
class PathTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The recorded ball paths, decoded once, by landing number.
//
// The table is a zlib stream of big-endian fields: a count of runs, then per run its landing number,
// frame count, duration (32-bit float, seconds), end rotation (hundredths), sound count, that many
// bounce times (32-bit floats, seconds from the run's start) and per frame x and y in hundredths.
// Every count is checked against the bytes left, every landing number against 0 to 36, every run
// for at least one frame and a finite duration of at least 1 ms: a table that breaks any of these is
// refused whole with a PathTableError.
class PathManager {
public:
    static constexpr std::int32_t NUMBER_COUNT = 37;
    // Far above the shipped table; a stream that inflates beyond it is refused.
    static constexpr std::size_t MAX_TABLE_BYTES = 64u << 20;

    // The table the build writes into the module.
    static std::span<const std::uint8_t> PathBytesClass();

    // Decodes the module's table.
    PathManager();
    // Decodes the given zlib stream.
    explicit PathManager(std::span<const std::uint8_t> table);

    // One of the runs recorded for `number`, each equally likely; for a number without runs the
    // table's first run of 0.
    const Path& getAvailablePathById(std::int32_t number) const;

    // Every run recorded for `number` (empty outside 0 to 36), in table order.
    const std::vector<Path>& pathsOf(std::int32_t number) const;

    void dispose();

private:
    void decode();

    std::vector<std::uint8_t> bytes_;
    std::array<std::vector<Path>, NUMBER_COUNT> paths_;
};

}  // namespace brx::corvid::games::roulette::wheel
