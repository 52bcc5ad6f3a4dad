/*
 * Turns the player's arguments into a PlayerOptions, or throws a UsageError at the first thing
 * that does not fit. The parser walks the arguments once, splits each name from its value and
 * hands the value to that option's setter in a table, which checks and stores it. Rules between
 * options wait until all arguments are read, because their order is free. --help skips those
 * rules, but not the checks on each argument.
 */
#include "sim/player/CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "sim/blackjack/BlackjackTableServer.hpp"
#include "sim/player/PlayerHost.hpp"
#include "sim/player/StageFrame.hpp"
#include "sim/player/UsageError.hpp"

namespace sim::player {

namespace {

// The --scale message and the usage text spell these bounds out as 0.00125 and 8, so a change here
// needs the same change there.
constexpr double kMaxScale = 8.0;
// A 1280x800 stage keeps a pixel each way.
constexpr double kMinScale = 1.0 / 800;

// The messages for --frames and --rounds repeat these two limits as text.
constexpr int kMaxFrames = 1'000'000;
constexpr int kMaxRounds = 1'000;
// A new player's balance leaves room for the largest win at the table.
const std::uint32_t kMaxBalance = static_cast<std::uint32_t>(
    blackjack::BlackjackTableServer::largestStartingBalance(blackjack::BlackjackTableServer::Settings{}));

// from_chars skips no leading space and takes no plus sign, and for an unsigned type it refuses a
// minus too. The check on `end` refuses leftovers: "12x" stops at the x and is an error, not 12. A
// value too large for the type sets the error code, so --seed 4294967296 is refused and does not
// wrap to 0.
template <class Number>
Number number(std::string_view option, std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        throw UsageError("--" + std::string(option) + " takes a number, not \"" + std::string(text) + "\"");
    }
    return value;
}

platform::log::Level logLevel(std::string_view text) {
    const auto level = platform::log::levelFromText(text);
    if (!level) {
        throw UsageError("--log-level takes debug, info, warn, error or off, not \"" + std::string(text) + "\"");
    }
    return *level;
}

using Setter = std::function<void(PlayerOptions&, std::string_view)>;

// Other spellings of an option: the scenario runner and the player both say --log-level; the
// player's older --log stays.
std::string_view canonical(std::string_view name) {
    return name == "log" ? std::string_view("log-level") : name;
}

// Options that take a value, by canonical name. The map is built on the first call and then
// shared; its keys view string literals, which last as long as the program. The flags headless and
// help are handled in parse() because they take no value.
const std::map<std::string_view, Setter>& valueOptions() {
    static const std::map<std::string_view, Setter> options{
        {"game",
         [](PlayerOptions& options, std::string_view value) {
             if (value.empty()) {
                 throw UsageError("--game takes a game's name");
             }
             options.game = value;
         }},
        {"seed", [](PlayerOptions& options, std::string_view value) { options.seed = number<std::uint32_t>("seed", value); }},
        {"balance",
         [](PlayerOptions& options, std::string_view value) {
             // The number is read as unsigned, so a negative balance already fails in number() and
             // only the upper bound is left to check.
             const auto balance = number<std::uint32_t>("balance", value);
             if (balance > kMaxBalance) {
                 throw UsageError("--balance takes cents from 0 to " + std::to_string(kMaxBalance) +
                                  ", which leaves room for the largest win, not \"" + std::string(value) + "\"");
             }
             options.balance = balance;
         }},
        {"scale",
         [](PlayerOptions& options, std::string_view value) {
             const double scale = number<double>("scale", value);
             // from_chars reads "nan" and "inf" as doubles. NaN compares false with both bounds
             // and would slip between them, hence the separate test.
             if (!std::isfinite(scale) || scale < kMinScale || scale > kMaxScale) {
                 throw UsageError("--scale takes a number from 0.00125 to 8, not \"" + std::string(value) + "\"");
             }
             options.scale = scale;
         }},
        {"frames",
         [](PlayerOptions& options, std::string_view value) {
             const int frames = number<int>("frames", value);
             // Zero has to be refused here: checkTogether takes a count above 0 as the sign that
             // the option was given.
             if (frames < 1 || frames > kMaxFrames) {
                 throw UsageError("--frames takes a count from 1 to 1000000, not \"" + std::string(value) + "\"");
             }
             options.frames = frames;
         }},
        {"rounds",
         [](PlayerOptions& options, std::string_view value) {
             const int rounds = number<int>("rounds", value);
             if (rounds < 1 || rounds > kMaxRounds) {
                 throw UsageError("--rounds takes a count from 1 to 1000, not \"" + std::string(value) + "\"");
             }
             options.rounds = rounds;
         }},
        {"screenshot",
         [](PlayerOptions& options, std::string_view value) {
             if (value.empty()) {
                 throw UsageError("--screenshot takes a file name");
             }
             options.screenshot = std::filesystem::path(value);
         }},
        {"scenario",
         [](PlayerOptions& options, std::string_view value) {
             if (value.empty()) {
                 throw UsageError("--scenario takes a file name");
             }
             options.scenario = std::filesystem::path(value);
         }},
        {"log-level", [](PlayerOptions& options, std::string_view value) { options.log = logLevel(value); }},
    };
    return options;
}

// Checks the rules between options. `given` holds the canonical names without dashes, and so tells
// what was typed, which the stored values alone may not.
void checkTogether(const PlayerOptions& options, const std::set<std::string, std::less<>>& given) {
    if (!options.headless) {
        // --rounds is not in this list because the demo also plays in the window.
        for (const char* headlessOnly : {"frames", "screenshot", "scenario"}) {
            if (given.contains(headlessOnly)) {
                throw UsageError("--" + std::string(headlessOnly) + " needs --headless");
            }
        }
        return;
    }
    // Each way to run counts 1: --frames 10 --rounds 2 makes 2 and is refused, and --screenshot
    // alone makes 0, since it only records a run.
    const int runs = (options.frames > 0 ? 1 : 0) + (options.rounds > 0 ? 1 : 0) + (options.scenario ? 1 : 0);
    if (runs == 0) {
        throw UsageError("--headless needs --frames N, --rounds N or --scenario FILE");
    }
    if (runs > 1) {
        throw UsageError("--headless takes one of --frames, --rounds and --scenario");
    }
    // The limit holds for screenshots only; a headless run without one may use any scale up to 8.
    // Asking now spares a run whose picture could not be made at the end.
    if (options.screenshot &&
        !StageFrame::holds(PlayerHost::STAGE_WIDTH, PlayerHost::STAGE_HEIGHT, options.scale)) {
        // 4.04 makes 5171x3232, the largest of the 16,777,215 pixels a picture holds.
        std::ostringstream scale;
        // A stream writes 4.5 as "4.5", where std::to_string would write "4.500000".
        scale << options.scale;
        throw UsageError("--scale " + scale.str() +
                         " makes screenshots larger than a picture holds; screenshots take --scale up to 4.04");
    }
    // Asks `given` and not options.game, so what counts is that --game was typed, whatever its
    // value.
    if (options.scenario && given.contains("game")) {
        throw UsageError("--scenario names its own game; leave out --game");
    }
}

}  // namespace

PlayerOptions CommandLine::parse(const std::vector<std::string_view>& arguments) {
    PlayerOptions options;
    std::set<std::string, std::less<>> given;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // Refuses stray words, options with a single dash and a bare "--".
        if (!argument.starts_with("--") || argument.size() == 2) {
            throw UsageError("unexpected argument \"" + std::string(argument) + "\"");
        }
        std::string_view name = argument.substr(2);
        std::optional<std::string_view> value;
        // Splits at the first '=', so --screenshot=a=b.png keeps "a=b.png" as its value. "--game="
        // has an empty value, which differs from none: it goes to the setter and does not use up
        // the next argument.
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // Renaming comes before the check for duplicates, so --log info --log-level warn is
        // refused as log-level given twice.
        name = canonical(name);
        if (!given.emplace(name).second) {
            throw UsageError("--" + std::string(name) + " is given twice");
        }
        // A flag with a value, such as --headless=false, is refused; otherwise it would switch the
        // flag on.
        if (name == "headless" || name == "help") {
            if (value) {
                throw UsageError("--" + std::string(name) + " takes no value");
            }
            (name == "help" ? options.help : options.headless) = true;
            continue;
        }
        // Looked up before the value is fetched, so an unknown option at the end of the line is
        // reported as unknown, not as lacking a value.
        const auto setter = valueOptions().find(name);
        if (setter == valueOptions().end()) {
            throw UsageError("unknown option --" + std::string(name));
        }
        if (!value) {
            if (at + 1 == arguments.size()) {
                throw UsageError("--" + std::string(name) + " needs a value");
            }
            // The next argument is taken as it stands, even with a leading dash: --scale -1
            // reaches the range check and fails there. Moving `at` on keeps the loop from reading
            // the value as an option.
            value = arguments[++at];
        }
        setter->second(options, *value);
    }
    if (!options.help) {
        checkTogether(options, given);
    }
    return options;
}

// Element 0 is the program's name, so reading starts at 1. The views point into argv, which must
// stay unchanged while they are parsed.
PlayerOptions CommandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    for (int at = 1; at < argc; ++at) {
        arguments.emplace_back(argv[at]);
    }
    return parse(arguments);
}

// Nothing ties this text to the table of setters: a new option or a changed limit must be written
// here by hand.
const char* CommandLine::usage() {
    return "usage: player [--game NAME] [--seed N] [--balance N] [--scale S] [--rounds N] [--log-level debug|info|warn|error|off]\n"
           "       player --headless (--frames N | --rounds N | --scenario FILE) [--screenshot FILE.png] [...]\n"
           "  --game NAME        the game to play (see the list an unknown name prints)\n"
           "  --seed N           a new table's shoe (default: drawn at random); a kept shoe goes on\n"
           "  --balance N        a new player's balance in cents (a kept balance stays)\n"
           "  --scale S          the window's first size as a multiple of 1280x800, 0.00125 to 8\n"
           "                     (also of screenshots, which take up to 4.04)\n"
           "  --headless         no window: run N frames, a demo or a scenario, then stop\n"
           "  --frames N         headless: frames to run\n"
           "  --rounds N         the game's demo (blackjack or roulette), N rounds on a table in memory;\n"
           "                     in the window as fast as it draws, then the player ends; headless a\n"
           "                     screenshot after each step\n"
           "  --scenario FILE    headless: play a scenario file; a screenshot after each step\n"
           "  --screenshot FILE  headless: write the last frame as PNG (steps as FILE-NN.png)\n"
           "  --log-level LEVEL  debug (adds the host's log), info (default), warn, error or off\n"
           "                     (--log is the same option)\n"
           "In the window a click is a tap and a held press a long press (in the roulette it clears the\n"
           "spot), a drag a swipe (down leaves the game; in the roulette a downward drag on the zoomed-out\n"
           "felt), and the wheel zooms (in the roulette a notch forward zooms the felt in, one back out, and\n"
           "a drag on the zoomed felt pans it). Ctrl+Q ends the player.\n"
           "The player does not play for real money and reaches no network: the casino host and the\n"
           "table are local stand-ins, the money is the table's own. Sounds play only where an audio\n"
           "device exists; without a display scripts/play runs the headless demos instead of a window.\n";
}

}  // namespace sim::player
