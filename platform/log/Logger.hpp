#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/log/Level.hpp"

namespace spdlog {
class logger;
}

namespace platform::log {

// A named logger of the logging facade. A line is a text whose placeholders {0}, {1}, {2} ... are
// filled from a list of values; a placeholder without a value stays as written, so a line never fails.
//
// Quiet by default: nothing is written until a level is chosen, by setLevel() (the player's command
// line) or, read once at the first line, by the environment variable PP_LOG_LEVEL ("debug", "info",
// "warn", "error", "off"). Lines go to standard error and to whoever listens.
//
// One thread, as everything of the module: the sinks take no locks.
class Logger {
public:
    static constexpr std::string_view LEVEL_VARIABLE = "PP_LOG_LEVEL";

    // Gets a line once it passes the level: its level, the logger's name and the filled-in text.
    using Listener = std::function<void(Level, std::string_view name, std::string_view text)>;
    using ListenerToken = std::uint64_t;

    explicit Logger(std::string name);

    const std::string& name() const noexcept { return name_; }

    void debug(std::string_view line, std::initializer_list<std::string_view> values = {}) const;
    void info(std::string_view line, std::initializer_list<std::string_view> values = {}) const;
    void warn(std::string_view line, std::initializer_list<std::string_view> values = {}) const;
    void error(std::string_view line, std::initializer_list<std::string_view> values = {}) const;

    static bool enabled(Level level);
    static Level level();
    static void setLevel(Level level);
    // Reads PP_LOG_LEVEL again; unset or unknown is off.
    static void useEnvironmentLevel();
    // Writes to standard error, or stops doing so (listeners still hear every line).
    static void setConsole(bool on);
    static ListenerToken listen(Listener listener);
    static void unlisten(ListenerToken token);

    // The line with each {N} replaced by values[N].
    static std::string fill(std::string_view line, std::initializer_list<std::string_view> values);
    // The text on one line, as every line is written: control characters as \n, \r, \t or \xNN,
    // and the backslash doubled, so that outside text cannot end a line or forge the next.
    static std::string escaped(std::string_view text);

private:
    void write(Level level, std::string_view line, std::initializer_list<std::string_view> values) const;

    std::string name_;
    std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace platform::log
