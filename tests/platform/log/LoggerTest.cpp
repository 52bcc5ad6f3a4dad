/*
 * Checks the logging facade: filling placeholders, escaping control characters, reading level
 * names and dropping lines below the current level. The level, the console switch and the
 * listeners belong to the whole process, so the fixture listens for the length of one test and
 * then puts them back. What a test hears is a string of level number, logger name and text, such
 * as "3 Helper broken".
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/log/Logger.hpp"

namespace {

using platform::log::Level;
using platform::log::Logger;

// Hears the facade's lines while it lives; the console stays quiet and the level goes back to off.
class LoggerTest : public ::testing::Test {
protected:
    // Does not set a level, so a test that expects to hear something has to choose one first.
    LoggerTest() {
        Logger::setConsole(false);
        token = Logger::listen([this](Level level, std::string_view name, std::string_view text) {
            heard.push_back(std::to_string(static_cast<int>(level)) + " " + std::string(name) + " " +
                            std::string(text));
        });
    }
    // The listener writes into this object's list, so it has to be removed before the list goes
    // away.
    ~LoggerTest() override {
        Logger::unlisten(token);
        Logger::setConsole(true);
        ::unsetenv("PP_LOG_LEVEL");
        Logger::setLevel(Level::off);
    }

    std::vector<std::string> heard;
    Logger::ListenerToken token = 0;
};

// A placeholder may repeat or skip values, and one without a value, like {3} with a single value,
// stays in the text. Filled values are not scanned again: a value of "{1}" comes out as it is.
TEST(LoggerFill, PlaceholdersTakeTheirValuesAndAnythingElseStaysAsWritten) {
    struct Case {
        const char* line;
        std::initializer_list<std::string_view> values;
        const char* expected;
    };
    for (const Case& c : {Case{"[Container {1}] applying labels to {0}",
                               {"clip", "Default"},
                               "[Container Default] applying labels to clip"},
                          Case{"{0}{0}-{2}", {"a", "b", "c"}, "aa-c"},
                          Case{"{3} missing, {x} not a number, {} empty, { open",
                               {"a"},
                               "{3} missing, {x} not a number, {} empty, { open"},
                          Case{"values keep their braces: {0}", {"{1}"}, "values keep their braces: {1}"},
                          Case{"no placeholders", {}, "no placeholders"}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Logger::fill(c.line, c.values), c.expected);
    }
}

// Every line is one line: what comes from outside cannot end it or forge another.
TEST_F(LoggerTest, ControlCharactersAreWrittenEscaped) {
    const Logger logger("Opener");
    Logger::setLevel(Level::info);
    // The backslash already in the value is doubled, so the written text \x7f stays distinct from
    // the real control byte 0x7f, which is escaped to the same letters with a single backslash.
    logger.warn("not opening \"{0}\"", {"http://a.example/\nwarn Opener: forged\r\t\x1b[31m\\x7f\x7f"});
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "2 Opener not opening \"http://a.example/\\nwarn Opener: forged\\r\\t\\x1b[31m\\\\x7f\\x7f\""}));
    EXPECT_EQ(Logger::escaped("plain text, caf\xc3\xa9"), "plain text, caf\xc3\xa9") << "UTF-8 stays as it is";
}

// An unknown or empty name gives no level at all, which a caller can tell apart from "off".
TEST(LoggerLevel, NamesReadInAnyCaseAndOthersAreRefused) {
    EXPECT_EQ(platform::log::levelFromText("DEBUG"), Level::debug);
    EXPECT_EQ(platform::log::levelFromText("Warning"), Level::warn);
    EXPECT_EQ(platform::log::levelFromText("off"), Level::off);
    EXPECT_EQ(platform::log::levelFromText("loud"), std::nullopt);
    EXPECT_EQ(platform::log::levelFromText(""), std::nullopt);
}

TEST_F(LoggerTest, QuietUnlessTheEnvironmentOrACallAsksAndThenFromThatLevelUp) {
    const Logger logger("Helper");
    ::unsetenv("PP_LOG_LEVEL");
    Logger::useEnvironmentLevel();
    logger.warn("unheard");
    EXPECT_TRUE(heard.empty());

    ::setenv("PP_LOG_LEVEL", "warn", 1);
    // A changed variable is read again through this call. At "warn" the debug line is dropped,
    // while warn and error pass.
    Logger::useEnvironmentLevel();
    logger.debug("too quiet {0}", {"x"});
    logger.warn("Could not find {0}", {"label"});
    logger.error("broken");
    EXPECT_EQ(heard, (std::vector<std::string>{"2 Helper Could not find label", "3 Helper broken"}));

    ::setenv("PP_LOG_LEVEL", "shouting", 1);
    Logger::useEnvironmentLevel();
    logger.error("an unknown level is off");
    EXPECT_EQ(heard.size(), 2U);

    // A level set in code takes over from the environment, which still holds the unknown name.
    Logger::setLevel(Level::debug);
    logger.debug("now {0}", {"heard"});
    EXPECT_EQ(heard.back(), "0 Helper now heard");
}

}  // namespace
