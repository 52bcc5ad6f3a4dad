/*
 * Passes log lines through one level check, fills and escapes them, and hands them to spdlog,
 * which sends them to standard error and to the registered listeners. Every Logger shares the
 * sinks and the level held in one process-wide State, so a change of level or console also affects
 * loggers that already exist. The work is done in a fixed order: the level check comes first, so a
 * refused line costs no formatting, then filling, then escaping, so that filled-in values are
 * escaped along with the line.
 */
#include "platform/log/Logger.hpp"

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace platform::log {

namespace {

spdlog::level::level_enum toSpdlog(Level level) {
    switch (level) {
        case Level::debug:
            return spdlog::level::debug;
        case Level::info:
            return spdlog::level::info;
        case Level::warn:
            return spdlog::level::warn;
        case Level::error:
            return spdlog::level::err;
        case Level::off:
            break;
    }
    return spdlog::level::off;
}

Level fromSpdlog(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::trace:
        case spdlog::level::debug:
            return Level::debug;
        case spdlog::level::info:
            return Level::info;
        case spdlog::level::warn:
            return Level::warn;
        case spdlog::level::err:
        case spdlog::level::critical:
            return Level::error;
        case spdlog::level::off:
        case spdlog::level::n_levels:
            break;
    }
    return Level::off;
}

// Hands each line to the facade's listeners, over a copy so that a listener may stop listening.
class ListenerSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    std::map<Logger::ListenerToken, Logger::Listener> listeners;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        if (listeners.empty()) {
            return;
        }
        // A listener removed while this line is being handed out still gets it from the copy; one
        // added meanwhile first hears the next line.
        const auto copy = listeners;
        const std::string_view name(message.logger_name.data(), message.logger_name.size());
        const std::string_view text(message.payload.data(), message.payload.size());
        for (const auto& [token, listener] : copy) {
            listener(fromSpdlog(message.level), name, text);
        }
    }
    void flush_() override {}
};

struct State {
    // Empty until a level is set or first asked for; a level set before that keeps the environment
    // from being read.
    std::optional<Level> level;
    std::shared_ptr<spdlog::sinks::stderr_sink_st> console =
        std::make_shared<spdlog::sinks::stderr_sink_st>();
    std::shared_ptr<ListenerSink> listeners = std::make_shared<ListenerSink>();
    std::shared_ptr<spdlog::sinks::dist_sink_st> sinks = std::make_shared<spdlog::sinks::dist_sink_st>();
    bool consoleOn = true;
    Logger::ListenerToken lastToken = 0;

    State() {
        console->set_pattern("[%n] %l: %v");
        sinks->add_sink(console);
        sinks->add_sink(listeners);
    }
};

State& state() {
    // Built on first use, so a Logger constructed during static initialisation in another source
    // file finds the sinks ready.
    static State instance;
    return instance;
}

Level levelFromEnvironment() {
    const char* text = std::getenv(std::string(Logger::LEVEL_VARIABLE).c_str());
    return text ? levelFromText(text).value_or(Level::off) : Level::off;
}

}  // namespace

Logger::Logger(std::string name)
    : name_(std::move(name)), logger_(std::make_shared<spdlog::logger>(name_, state().sinks)) {
    // The facade filters by its own level, which may change after the logger is made.
    logger_->set_level(spdlog::level::trace);
    // Flushes after each line, so none waits in a buffer if the process dies.
    logger_->flush_on(spdlog::level::trace);
}

void Logger::debug(std::string_view line, std::initializer_list<std::string_view> values) const {
    write(Level::debug, line, values);
}

void Logger::info(std::string_view line, std::initializer_list<std::string_view> values) const {
    write(Level::info, line, values);
}

void Logger::warn(std::string_view line, std::initializer_list<std::string_view> values) const {
    write(Level::warn, line, values);
}

void Logger::error(std::string_view line, std::initializer_list<std::string_view> values) const {
    write(Level::error, line, values);
}

void Logger::write(Level level, std::string_view line, std::initializer_list<std::string_view> values) const {
    if (!enabled(level)) {
        return;
    }
    const std::string text = escaped(fill(line, values));
    // The string view overload takes the text as it is, so braces left by an unfilled placeholder
    // are not read as a format.
    logger_->log(toSpdlog(level), spdlog::string_view_t(text.data(), text.size()));
}

std::string Logger::escaped(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, because bytes of UTF-8 sequences may be negative as plain char and would then
        // pass the test for being below 0x20; this way they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            // The high half of the byte comes first: 0x1b gives 1 and then b, written as \x1b.
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0f];
        } else {
            out += c;
        }
    }
    return out;
}

bool Logger::enabled(Level at) {
    const Level threshold = level();
    // The separate test for off matters when `at` is itself off, which would otherwise pass. With
    // a threshold of warn, error passes and info does not.
    return threshold != Level::off && at >= threshold;
}

Level Logger::level() {
    auto& current = state().level;
    if (!current) {
        current = levelFromEnvironment();
    }
    return *current;
}

void Logger::setLevel(Level level) {
    state().level = level;
}

void Logger::useEnvironmentLevel() {
    state().level = levelFromEnvironment();
}

void Logger::setConsole(bool on) {
    auto& current = state();
    // Without this check, a second call with true would add the console sink again and each line
    // would be written twice.
    if (on == current.consoleOn) {
        return;
    }
    current.consoleOn = on;
    if (on) {
        current.sinks->add_sink(current.console);
    } else {
        current.sinks->remove_sink(current.console);
    }
}

Logger::ListenerToken Logger::listen(Listener listener) {
    auto& current = state();
    // The counter rises before use, so the first token is 1 and 0 is never handed out.
    current.listeners->listeners.emplace(++current.lastToken, std::move(listener));
    return current.lastToken;
}

void Logger::unlisten(ListenerToken token) {
    state().listeners->listeners.erase(token);
}

std::string Logger::fill(std::string_view line, std::initializer_list<std::string_view> values) {
    // Values go straight to the output and are not scanned again, so a value containing "{1}"
    // stays as it is.
    std::string out;
    out.reserve(line.size());
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t open = line.find('{', at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = line.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view digits = line.substr(open + 1, close - open - 1);
        std::size_t index = 0;
        // At most three digits count as a placeholder, which keeps the index below 1000.
        bool numeric = !digits.empty() && digits.size() < 4;
        for (const char c : digits) {
            numeric = numeric && c >= '0' && c <= '9';
            // A character that is no digit may wrap this unsigned sum, but `numeric` is already
            // false by then and the index goes unused.
            index = index * 10 + static_cast<std::size_t>(c - '0');
        }
        out.append(line.substr(at, open - at));
        if (numeric && index < values.size()) {
            out.append(*(values.begin() + index));
            at = close + 1;
        } else {
            out.push_back('{');
            // Only the brace is passed over, so a placeholder further in is still found: in
            // "{a{0}" the first brace is copied, then {0} is filled.
            at = open + 1;
        }
    }
    out.append(line.substr(at));
    return out;
}

}  // namespace platform::log
