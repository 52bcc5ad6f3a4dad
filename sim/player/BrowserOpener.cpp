#include "sim/player/BrowserOpener.hpp"

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include "games/utils/WebAddress.hpp"

namespace sim::player {

namespace {

constexpr std::string_view RECORDED = "host.openInBrowser address=";

}  // namespace

BrowserOpener::BrowserOpener(const platform::log::Logger& log, std::string program)
    : log_(log), program_(std::move(program)) {}

void BrowserOpener::follow(const host::HostLog& from) {
    const auto& entries = from.entries();
    // The host may forget its lines; what follows is new then.
    if (seen_ > entries.size()) {
        seen_ = 0;
    }
    for (; seen_ < entries.size(); ++seen_) {
        const std::string_view entry = entries[seen_];
        if (entry.starts_with(RECORDED)) {
            open(entry.substr(RECORDED.size()));
        }
    }
}

bool BrowserOpener::open(std::string_view address) const {
    // The module checks what it asks for; the player does not rely on it.
    if (!brx::corvid::games::utils::WebAddress::isAbsoluteHttp(address)) {
        log_.warn("not opening \"{0}\": not an absolute http or https address", {address});
        return false;
    }
    const auto program = findProgram();
    if (!program) {
        log_.info("no {0} on PATH to open {1}", {program_, address});
        return false;
    }
    // Everything the child needs is made before the fork: after it only exec and _exit are safe.
    const std::string path = program->string();
    std::string argument(address);
    std::string name = program_;
    std::vector<char*> argv{name.data(), argument.data(), nullptr};
    // Closed on a successful exec, written on a failed one (an address too long for an argument,
    // say), so that the player knows whether the opener runs without waiting for it.
    int started[2];
    if (pipe2(started, O_CLOEXEC) != 0) {
        log_.warn("could not start {0}", {path});
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(started[0]);
        close(started[1]);
        log_.warn("could not start {0}", {path});
        return false;
    }
    if (child == 0) {
        close(started[0]);
        // The grandchild runs the opener, and init reaps it, so the player never waits on a browser.
        const pid_t opener = fork();
        if (opener == 0) {
            execv(path.c_str(), argv.data());
            const int failure = errno;
            (void)!write(started[1], &failure, sizeof failure);
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    close(started[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int failure = 0;
    ssize_t got = 0;
    while ((got = read(started[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    close(started[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got != 0) {
        log_.warn("could not start {0}", {path});
        return false;
    }
    log_.info("opening {0}", {address});
    return true;
}

std::optional<std::filesystem::path> BrowserOpener::findProgram() const {
    const char* path = std::getenv("PATH");
    if (path == nullptr) {
        return std::nullopt;
    }
    std::string_view rest(path);
    while (true) {
        const auto colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        // An empty entry would be the working folder: never run a program from there.
        if (!folder.empty() && folder.front() == '/') {
            const std::filesystem::path candidate = std::filesystem::path(folder) / program_;
            if (access(candidate.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(candidate)) {
                return candidate;
            }
        }
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        rest.remove_prefix(colon + 1);
    }
}

}  // namespace sim::player
