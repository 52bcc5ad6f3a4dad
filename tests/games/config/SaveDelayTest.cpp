/*
 * Checks a debounced writer: save() holds a value and starts a wait, and the value reaches the
 * host's storage when the wait ends or at once on dispose(). The tests move the shared clock by
 * hand and compare the storage calls that the host logged.
 */
#include <string>
#include <vector>

#include "ConfigFixture.hpp"
#include "games/utils/SaveDelay.hpp"

namespace config_test {
namespace {

using brx::corvid::games::utils::SaveDelay;

class SaveDelayTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        startModule();
    }
    static void advance(double ms) { platform::time::Clock::instance().advance(ms); }
    static std::string write(std::string_view value) {
        return ConfigTest::write("bucket", "displayAsCoins", value);
    }

    // Built before SetUp starts the host, so the constructor must work without one; the host is
    // needed by the time a value is written.
    SaveDelay delay_{"bucket", 600, "displayAsCoins"};
};

TEST_F(SaveDelayTest, WritesOnceTheDelayHasPassed) {
    delay_.save("true");
    advance(599);
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(delay_.pending());
    advance(1);
    EXPECT_EQ(writes(), std::vector<std::string>{write("true")});
    EXPECT_FALSE(delay_.pending());
    advance(5000);
    EXPECT_EQ(writes().size(), 1u) << "one-shot";
}

// The second save comes at 400 ms and starts a new wait of 600, so the write falls at 1000 ms and
// not at 600. The value "true" is dropped.
TEST_F(SaveDelayTest, EachSaveRestartsTheWaitAndOnlyTheLastValueIsWritten) {
    delay_.save("true");
    advance(400);
    delay_.save("false");
    advance(599);
    EXPECT_TRUE(writes().empty());
    advance(1);
    EXPECT_EQ(writes(), std::vector<std::string>{write("false")});

    delay_.save("true");
    advance(600);
    EXPECT_EQ(writes(), (std::vector<std::string>{write("false"), write("true")}));
}

TEST_F(SaveDelayTest, DisposingMakesAPendingWriteAtOnce) {
    delay_.save("false");
    delay_.save("true");
    advance(300);
    delay_.dispose();
    EXPECT_EQ(writes(), std::vector<std::string>{write("true")});
    EXPECT_FALSE(delay_.pending());
    advance(600);
    EXPECT_EQ(writes().size(), 1u);
}

// Covers both ways of having nothing to write: a value already written, and a writer that was
// given none.
TEST_F(SaveDelayTest, DisposingWithNothingPendingWritesNothing) {
    delay_.save("true");
    advance(600);
    delay_.dispose();
    SaveDelay unused("bucket", 600, "displayAsCoins");
    unused.dispose();
    EXPECT_EQ(writes(), std::vector<std::string>{write("true")});
}

}  // namespace
}  // namespace config_test
