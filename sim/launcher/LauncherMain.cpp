// The launcher on the desktop: the application directory the build assembled, the user directory
// under the user's data folder, a window (or, with --headless, screenshots of the splash, the game
// choice and a table after a round started from it).
//
//   launcher [--headless] [--screenshots DIR] [--upgrade[=VERSION]] [--log LEVEL]
//
// --upgrade installs the stand-in upgrade before the start: made for VERSION (the application's own
// when none is given), so another version makes the cache stale.
#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "LauncherPublicKey.hpp"
#include "platform/log/Logger.hpp"
#include "platform/render/FontconfigLeaks.hpp"
#include "platform/system/ApplicationDescriptor.hpp"
#include "platform/system/DeviceDescription.hpp"
#include "platform/system/Folders.hpp"
#include "sim/launcher/UpgradeStep.hpp"
#include "sim/launcher/LauncherWindow.hpp"
#include "sim/player/DataFolder.hpp"

namespace {

namespace fs = std::filesystem;
using sim::launcher::LauncherShell;

constexpr std::string_view kCasinoFolder = "pocketforge/casino3/goldharbor/";
constexpr std::string_view kCasinoId = "goldharbor";

// `upgrade` has three states: unset installs nothing, empty text means the application's own
// version, and other text is the version to use.
struct Options {
    bool headless = false;
    fs::path screenshots = "build/launcher-screenshots";
    std::optional<std::string> upgrade;
    std::string log = "warn";
};

// Binary mode keeps the bytes as they are in the file; a file that cannot be opened gives empty
// text, not an exception.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Options parse(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--screenshots" && i + 1 < args.size()) {
            // The increment consumes the value, so the loop does not take it for an argument of
            // its own. When the option comes last, without a value, its condition fails and it
            // ends in the throw below.
            options.screenshots = args[++i];
        } else if (arg == "--upgrade") {
            options.upgrade = std::string();
        } else if (arg.starts_with("--upgrade=")) {
            // 10 is the length of "--upgrade=": "--upgrade=2.1.0" leaves "2.1.0", and "--upgrade="
            // leaves empty text, the same as the bare option.
            options.upgrade = arg.substr(10);
        } else if (arg == "--log" && i + 1 < args.size()) {
            options.log = args[++i];
        } else {
            throw std::invalid_argument("unknown argument " + arg +
                                        "\nusage: launcher [--headless] [--screenshots DIR] [--upgrade[=VERSION]] "
                                        "[--log debug|info|warn|error|off]");
        }
    }
    return options;
}

void describeDesktop() {
    platform::system::DeviceDescription device;
    utsname names{};
    // uname returns 0 on success and the text becomes system name and release, such as "Linux
    // 6.1.0"; on failure the plain name stands in.
    device.os = ::uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";
    device.manufacturer = "Desktop";
    device.screenWidth = LauncherShell::STAGE_WIDTH;
    device.screenHeight = LauncherShell::STAGE_HEIGHT;
    device.dpi = 240;
    platform::system::DeviceDescription::setCurrent(device);
}

brx::corvid::theorbitlounge::Options launcherOptions() {
    brx::corvid::theorbitlounge::Options options;
    // The copy runs to the end of the source array, so options.publicKey must have room for the
    // whole of kLauncherPublicKey.
    std::copy(std::begin(kLauncherPublicKey), std::end(kLauncherPublicKey), options.publicKey.begin());
    options.backgroundColour = 0x06201A;
    return options;
}

// Plays one round by stepping the shell's clock, with no window. Returns 1 only when the game
// choice is not shown after the splash; the taps that follow are best effort, and table.png is
// saved whatever they reached.
int headless(LauncherShell& shell, const fs::path& folder, const platform::log::Logger& log) {
    shell.start();
    shell.saveScreenshot(folder / "splash.png");
    shell.run(2500);
    if (!shell.shown("choice_blackjack")) {
        log.error("the game choice did not come up");
        return 1;
    }
    shell.saveScreenshot(folder / "choice.png");
    shell.tap("choice_blackjack");
    // The table loads its files and answers on later turns.
    for (int second = 0; second < 30 && !shell.shown("PlaceBetHere") && !shell.shown("btn_Deal"); ++second) {
        // One second of clock time per step, with a fresh look between steps: the wait ends as
        // soon as the bet prompt or the deal button is found, or after 30 steps without either.
        shell.run(1000);
    }
    // The order matters: the tutorial is closed first, and the bet is placed before the deal. tap
    // returns false for a name that is not shown, so a table without a tutorial skips that step
    // and its wait.
    for (const std::string_view step : {"TutorialClose", "PlaceBetHere", "btn_Deal"}) {
        if (shell.tap(step)) {
            shell.run(1500);
        }
    }
    shell.run(4000);
    shell.saveScreenshot(folder / "table.png");
    // Logged as a warning so that it appears at the default level, which is warn.
    log.warn("screenshots in {0}", {folder.string()});
    return 0;
}

int windowed(LauncherShell& shell) {
    sim::launcher::LauncherWindow window(shell);
    shell.start();
    window.run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "launcher: " << error.what() << '\n';
        // Exit code 2 is kept for a bad command line; a failure during the run gives 1.
        return 2;
    }
    // Text that gives no level falls back to warn instead of stopping the start.
    platform::log::Logger::setLevel(platform::log::levelFromText(options.log).value_or(platform::log::Level::warn));
    const platform::log::Logger log("launcher-desktop");
    try {
        const fs::path application = PP_LAUNCHER_APP_DIR;
        const fs::path user = sim::player::DataFolder::folder() / "launcher";
        fs::create_directories(user);
        // The folders, the descriptor and the device description are process-wide settings, put in
        // place before the shell is built. The descriptor must also precede the upgrade step,
        // which reads the current version number from it.
        platform::system::Folders::setApplicationDirectory(application);
        platform::system::Folders::setUserDirectory(user);
        platform::system::ApplicationDescriptor::setCurrent(readText(application / "application.xml"));
        describeDesktop();
        if (options.upgrade) {
            const std::string version = options.upgrade->empty()
                                            ? platform::system::ApplicationDescriptor::current().versionNumber()
                                            : *options.upgrade;
            // Installed before the shell exists, so that the upgrade is already in the user
            // directory when the application starts.
            sim::launcher::UpgradeStep::install(application / std::string(sim::launcher::UpgradeStep::DOWNLOADS), user,
                                                kCasinoFolder, kCasinoId, version);
            log.warn("upgrade installed for version {0} in {1}", {version, user.string()});
        }
        LauncherShell shell(launcherOptions());
        return options.headless ? headless(shell, options.screenshots, log) : windowed(shell);
    } catch (const std::exception& error) {
        // The message goes in as an argument, which keeps any braces in it out of the format
        // pattern.
        log.error("{0}", {error.what()});
        return 1;
    }
}
