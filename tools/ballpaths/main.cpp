// Writes the roulette's recorded ball paths: a zlib stream of big-endian run records (the layout
// PathManager reads), and a C++ source that carries the same bytes into the module.
//
//   ball_paths TABLE.zlib SOURCE.cpp
//
// Each number gets runs of different lengths. A run starts at the waiting point, moving as the ball
// moves in its waiting loop, slows against the turning wheel, drops from the track with bounces and
// comes to rest in its number's pocket, then turns with the wheel until the run's last frame.

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/roulette/wheel/WheelPockets.hpp"

namespace {

using brx::corvid::games::roulette::wheel::WheelPockets;

constexpr double FRAMES_PER_SECOND = 60.0;
// The ball's speed on the screen in its waiting loop: one turn counter-clockwise per loop.
constexpr double WAIT_DEGREES_PER_SECOND = -360.0 / WheelPockets::WAIT_LOOP_SECONDS;
// Time the ball lies in its pocket before the run ends.
constexpr double REST_SECONDS = 0.6;
// Bounces on the way down, as fractions of the drop.
constexpr double BOUNCES[] = {0.2, 0.6, 1.0};

struct Style {
    double slowing;  // exponent of the ball's slowing against the wheel
    int extraTurns;  // whole turns against the wheel besides the way to the pocket
};
constexpr Style STYLES[] = {{1.0, 1}, {1.6, 1}};

struct Run {
    std::int32_t landId;
    float time;
    std::int32_t endRotation;
    std::vector<float> sounds;
    std::vector<std::int32_t> xy;
};

Run record(std::int32_t number, const Style& style) {
    const double start = WheelPockets::WAIT_ANGLE;
    // Angle against the wheel, which turns clockwise while the ball runs counter-clockwise.
    const double speed = WAIT_DEGREES_PER_SECOND - WheelPockets::WHEEL_DPS;
    double toPocket = std::fmod(WheelPockets::angleOf(number) - start, 360.0);
    if (toPocket > 0) {
        toPocket -= 360.0;
    }
    const double travel = toPocket - 360.0 * style.extraTurns;
    // Speed falling as (1 - t / slowTime) ^ slowing covers travel in slowTime.
    const double slowTime = travel * (style.slowing + 1.0) / speed;
    Run run{number, static_cast<float>(slowTime + REST_SECONDS), 0, {}, {}};
    const double time = run.time;
    const double dropStart = slowTime * 0.5;
    const double drop = slowTime - dropStart;
    for (double bounce : BOUNCES) {
        run.sounds.push_back(static_cast<float>(dropStart + bounce * drop));
    }
    const auto frames = static_cast<std::int32_t>(std::lround(time * FRAMES_PER_SECOND)) + 1;
    for (std::int32_t k = 0; k < frames; ++k) {
        // The last frame falls on the run's end, where the wheel has turned time x WHEEL_DPS.
        const double t = time * k / (frames - 1);
        const double u = std::min(t / slowTime, 1.0);
        const double against = start + travel * (1.0 - std::pow(1.0 - u, style.slowing + 1.0));
        const double angle = (against + WheelPockets::WHEEL_DPS * t) * std::numbers::pi / 180.0;
        double radius = WheelPockets::WAIT_RADIUS;
        if (t > dropStart) {
            const double d = std::min((t - dropStart) / drop, 1.0);
            radius = WheelPockets::POCKET_RADIUS + (WheelPockets::WAIT_RADIUS - WheelPockets::POCKET_RADIUS) *
                                                       (1.0 - d) * (1.0 - d) *
                                                       std::abs(std::cos(2.5 * std::numbers::pi * d));
        }
        run.xy.push_back(static_cast<std::int32_t>(std::lround(radius * std::cos(angle) * 100.0)));
        run.xy.push_back(static_cast<std::int32_t>(std::lround(radius * std::sin(angle) * 100.0)));
    }
    run.endRotation =
        static_cast<std::int32_t>(std::lround(std::fmod(time * WheelPockets::WHEEL_DPS, 360.0) * 100.0));
    return run;
}

void put(std::vector<std::uint8_t>& out, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(word >> shift));
    }
}
void put(std::vector<std::uint8_t>& out, float value) {
    std::uint32_t word;
    static_assert(sizeof word == sizeof value);
    std::memcpy(&word, &value, sizeof word);
    put(out, word);
}
void put(std::vector<std::uint8_t>& out, std::int32_t value) {
    put(out, static_cast<std::uint32_t>(value));
}

std::vector<std::uint8_t> table() {
    std::vector<Run> runs;
    for (const Style& style : STYLES) {
        for (std::int32_t number = 0; number < WheelPockets::POCKET_COUNT; ++number) {
            runs.push_back(record(number, style));
        }
    }
    std::vector<std::uint8_t> out;
    put(out, static_cast<std::int32_t>(runs.size()));
    for (const Run& run : runs) {
        put(out, run.landId);
        put(out, static_cast<std::int32_t>(run.xy.size() / 2));
        put(out, run.time);
        put(out, run.endRotation);
        put(out, static_cast<std::int32_t>(run.sounds.size()));
        for (float at : run.sounds) {
            put(out, at);
        }
        for (std::int32_t value : run.xy) {
            put(out, value);
        }
    }
    return out;
}

std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& plain) {
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, plain.data(), static_cast<uLong>(plain.size()), Z_BEST_COMPRESSION) !=
        Z_OK) {
        throw std::runtime_error("cannot compress the table");
    }
    out.resize(size);
    return out;
}

void writeSource(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::trunc);
    out << "// Written by tools/ballpaths at build time.\n"
           "#include \"games/roulette/wheel/PathManager.hpp\"\n\n"
           "namespace brx::corvid::games::roulette::wheel {\n\nnamespace {\n\n"
           "const std::uint8_t TABLE[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out << (i % 24 == 0 ? "\n    " : " ") << static_cast<unsigned>(bytes[i]) << ',';
    }
    out << "\n};\n\n}  // namespace\n\n"
           "std::span<const std::uint8_t> PathManager::PathBytesClass() { return TABLE; }\n\n"
           "}  // namespace brx::corvid::games::roulette::wheel\n";
    if (!out) {
        throw std::runtime_error("cannot write " + file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ball_paths TABLE.zlib SOURCE.cpp\n";
        return 2;
    }
    try {
        const std::vector<std::uint8_t> bytes = deflated(table());
        std::ofstream table(argv[1], std::ios::binary | std::ios::trunc);
        table.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!table) {
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
        }
        writeSource(argv[2], bytes);
    } catch (const std::exception& error) {
        std::cerr << "ball_paths: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
