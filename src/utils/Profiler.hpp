#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "utils/ProfileInfo.hpp"

namespace brx::corvid::utils {

// The process-wide timing profiler: enter() and exit() mark named stretches of work, which nest
// into one tree of ProfileInfo entries timed by the runtime's millisecond clock; saveReport() writes
// the tree as a fixed-width text. All state is static: everything loaded beneath the launcher
// reaches this one profiler.
//
// After the first visit of a (parent, name) pair, enter() and exit() cost one map lookup and one
// clock read, and allocate nothing.
class Profiler {
public:
    // A value handed to the formatter: a number or a text.
    using Value = std::variant<double, std::string>;

    static bool enabled;
    static std::int32_t nameFieldWidth;
    static std::int32_t indentAmount;

    Profiler() = delete;

    static void enter(std::string_view name);
    // The exited entry's total over all its activations, 0 while the profiler is off. A name other
    // than the open entry's (or any name while none is open) is a std::runtime_error and changes
    // nothing.
    static double exit(std::string_view name);
    // Writes the report to the file as UTF-8, replacing it; a file that cannot be written is ignored.
    static void saveReport(const std::filesystem::path& file);
    // The walk of saveReport() without output: refreshes the totals of entries named "Root".
    static void traceReport();
    // The report as saveReport() writes it.
    static std::string report();

    // The profiler's own printf-like formatter (flags "#0- +", width, precision; conversions
    // d i o u x X f F c s %). A conversion without a value left takes the runtime's undefined (NaN,
    // text "undefined"); a conversion left unfinished at the end of the format writes nothing.
    static std::string sprintf(std::string_view format, std::span<const Value> values);
    static std::string sprintf(std::string_view format, std::initializer_list<Value> values) {
        return sprintf(format, std::span<const Value>(values.begin(), values.size()));
    }

    // The root of the tree and the open entry, none before the first enter(); for tests.
    static const ProfileInfo* root() noexcept;
    static const ProfileInfo* openEntry() noexcept;
    // Drops the tree and restores the settings; for tests.
    static void clear();

private:
    static std::int32_t now();
    static void walk(ProfileInfo& entry, int depth, std::string* out);
    static std::string headerLine();
    static std::string entryLine(const ProfileInfo& entry, int depth);
};

}  // namespace brx::corvid::utils
