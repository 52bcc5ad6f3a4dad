#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Logger.hpp"

namespace test_support {

// Writes the lines of the logging facade that reach it while it lives, at debug level, and puts the
// facade back to quiet afterwards.
class LogLines {
public:
    LogLines() {
        platform::log::Logger::setLevel(platform::log::Level::debug);
        platform::log::Logger::setConsole(false);
        token_ = platform::log::Logger::listen(
            [this](platform::log::Level level, std::string_view name, std::string_view text) {
                lines.push_back(std::string(level == platform::log::Level::warn ? "warn " : "debug ") +
                                std::string(name) + ": " + std::string(text));
            });
    }
    ~LogLines() {
        platform::log::Logger::unlisten(token_);
        platform::log::Logger::setConsole(true);
        platform::log::Logger::setLevel(platform::log::Level::off);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines;

private:
    platform::log::Logger::ListenerToken token_ = 0;
};

}  // namespace test_support
