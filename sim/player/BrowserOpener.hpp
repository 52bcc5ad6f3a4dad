#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log/Logger.hpp"
#include "sim/host/HostLog.hpp"

namespace sim::player {

// Opens the addresses the module asked the host to show in a browser, with the desktop's opener
// program found on PATH. The address is the program's one argument: no shell sees it.
class BrowserOpener {
public:
    static constexpr std::string_view PROGRAM = "xdg-open";

    explicit BrowserOpener(const platform::log::Logger& log, std::string program = std::string(PROGRAM));

    // Opens every address the host recorded since the last look.
    void follow(const host::HostLog& from);
    // Starts the opener on `address` without waiting for it. Nothing is run, and false returned, for
    // an address that is not an absolute http or https one, or when PATH holds no such program.
    bool open(std::string_view address) const;

private:
    std::optional<std::filesystem::path> findProgram() const;

    const platform::log::Logger& log_;
    std::string program_;
    std::size_t seen_ = 0;
};

}  // namespace sim::player
