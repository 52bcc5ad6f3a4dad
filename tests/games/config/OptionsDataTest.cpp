#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ConfigFixture.hpp"
#include "games/dataTypes/TransOptionsData.hpp"
#include "games/logicblocks/data/OptionsData.hpp"
#include "support/ErrorText.hpp"

namespace config_test {
namespace {

using brx::corvid::games::dataTypes::TransOptionsData;
using brx::corvid::games::logicblocks::data::OptionsData;
using test_support::errorText;

// Shows the debounced writer that subclasses are given.
class StoringOptionsData : public OptionsData {
public:
    // The base class holds the writer through a pointer, so this is called once SetUp has
    // registered the options.
    brx::corvid::games::utils::SaveDelay& writer() { return *_saveDelay; }
};

class OptionsDataTest : public ConfigTest {
protected:
    // The module is started before the options are registered, because registering them without a
    // game-set record throws, as the last test here shows.
    void SetUp() override {
        ConfigTest::SetUp();
        startModule();
        response_ = StandInPublisher::registered("PUBLISHER_ON_RESPONSE", {"COMPLETE"});
        page_ = StandInPublisher::registered("DEVICE_OPTION_SERVER", {"OPEN", "UPDATE"});
        options_ = std::make_shared<StoringOptionsData>();
        Broker::instance().registerPublisher(options_);
        log_.follow("DATA_OPTIONS", "UPDATE");
    }

    // This two-argument form hides the three-argument store() of the base fixture, so tests that
    // write to another bucket have to name ConfigTest::store in full.
    void store(const std::string& key, const std::string& value) { ConfigTest::store(BUCKET, key, value); }
    void completeResponse() { Diplomat::syndicate(*response_, "COMPLETE"); }
    void pageReports(const TransOptionsData& options) {
        TransportLayer record{platform::lang::Any(options)};
        Diplomat::syndicate(*page_, "UPDATE", &record);
    }

    // The six options in storage-key order, as "1" and "0".
    std::string state() const {
        // Each position stands for one option, so "010101" means that all game sounds and
        // background sounds are switched off and gestures are enabled.
        std::string bits;
        for (const bool on :
             {options_->displayAsCoins(), options_->switchOffAllGameSounds(), options_->switchOffAllSounds(),
              options_->switchOffBgSounds(), options_->switchOffWinSounds(), options_->enableGestures()}) {
            bits += on ? '1' : '0';
        }
        return bits;
    }

    std::shared_ptr<StandInPublisher> response_;
    std::shared_ptr<StandInPublisher> page_;
    std::shared_ptr<StoringOptionsData> options_;
    PublicationRecorder log_;
};

// Exactly one key holds "true" at a time, so exactly one position may turn to 1. The gestures
// option is read from "gestures"; the last row shows that a key named after its getter,
// "enableGestures", has no effect.
TEST_F(OptionsDataTest, ReadsEachOptionFromItsOwnKeyInTheModulesBucket) {
    completeResponse();
    EXPECT_EQ(state(), "000000") << "nothing stored";

    const std::vector<std::pair<std::string, std::string>> keys{
        {"displayAsCoins", "100000"},     {"switchOffAllGameSounds", "010000"},
        {"switchOffAllSounds", "001000"}, {"switchOffBgSounds", "000100"},
        {"switchOffWinSounds", "000010"}, {"gestures", "000001"},
        {"enableGestures", "000000"}};
    for (const auto& [key, expected] : keys) {
        SCOPED_TRACE(key);
        store(key, "true");
        ConfigTest::store("other-bucket", key, "true");
        completeResponse();
        EXPECT_EQ(state(), expected);
        // An empty text reads as nothing stored: the next key is read alone.
        store(key, "");
        ConfigTest::store("other-bucket", key, "");
    }
}

// The comparison takes no account of case or blanks: "True" and "true " both read as off, as does
// an empty text.
TEST_F(OptionsDataTest, OnlyTheExactTextTrueReadsAsOn) {
    const std::vector<std::pair<std::string, bool>> cases{{"true", true}, {"True", false}, {"TRUE", false},
                                                          {"1", false},   {"", false},     {"true ", false},
                                                          {"yes", false}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE("stored \"" + stored + "\"");
        store("switchOffAllSounds", stored);
        completeResponse();
        EXPECT_EQ(options_->switchOffAllSounds(), expected);
    }
}

TEST_F(OptionsDataTest, AnnouncesItselfAfterEveryReadAndEveryPageReport) {
    completeResponse();
    // A report in which every option is off, and so changes nothing, is still announced. With the
    // read before it that makes two entries.
    pageReports(TransOptionsData(false, false, false, false, false, false));
    ASSERT_EQ(log_.entries.size(), 2u);
    for (const auto& record : log_.payloads) {
        // The payload carries a pointer to the options object itself, so a follower reads the
        // current values from it and gets no separate copy.
        EXPECT_EQ(record.as<OptionsData::Payload>("update"), options_.get());
    }
}

// The page's order differs from that of state(). In the first report the 1st, 3rd and 6th
// arguments are true: all game sounds, background and gestures, hence "010101". The second report
// is its exact opposite, so each option is seen both on and off.
TEST_F(OptionsDataTest, TakesThePagesValuesWithoutStoringThem) {
    // Given in the page's order: all game sounds, all sounds, background, win, coins, gestures.
    pageReports(TransOptionsData(true, false, true, false, false, true));
    EXPECT_EQ(state(), "010101");
    pageReports(TransOptionsData(false, true, false, true, true, false));
    EXPECT_EQ(state(), "101010");
    EXPECT_TRUE(writes().empty());
}

TEST_F(OptionsDataTest, ThePagesValuesStandUntilTheNextRead) {
    pageReports(TransOptionsData(false, true, false, false, false, false));
    store("switchOffAllSounds", "true");
    completeResponse();
    EXPECT_TRUE(options_->switchOffAllSounds());

    // The page says on while the storage says "false". The completed response reads the storage
    // again, and that value wins.
    pageReports(TransOptionsData(false, true, false, false, false, false));
    store("switchOffAllSounds", "false");
    completeResponse();
    EXPECT_FALSE(options_->switchOffAllSounds());
}

// The bucket comes from the art id that startModule() puts in the game-set record, and the wait is
// 600 ms on the test clock.
TEST_F(OptionsDataTest, ItsWriterStoresTheCoinsDisplayInTheModulesBucket) {
    EXPECT_EQ(options_->writer().bucket(), BUCKET);
    EXPECT_EQ(options_->writer().delay(), 600);
    EXPECT_EQ(options_->writer().key(), "displayAsCoins");
}

// A coins change made just before the module stops reaches the storage.
TEST_F(OptionsDataTest, DisposingTheBrokerMakesAWriteStillPending) {
    // Only 100 of the 600 ms have passed when the broker is disposed, so the write can't have come
    // from the clock. Moving on by a further 1000 ms then shows that the timer doesn't write the
    // value a second time.
    options_->writer().save("true");
    platform::time::Clock::instance().advance(100);
    Broker::instance().dispose();
    EXPECT_EQ(writes(), std::vector<std::string>{write(BUCKET, "displayAsCoins", "true")});
    platform::time::Clock::instance().advance(1000);
    EXPECT_EQ(writes().size(), 1u);
}

// Uses the plain ConfigTest fixture on purpose: its SetUp doesn't call startModule(), so no
// game-set record exists when the options are registered.
TEST_F(ConfigTest, OptionsNeedTheGameSetRecordWhenRegistered) {
    EXPECT_EQ(errorText([] { Broker::instance().registerPublisher(std::make_shared<OptionsData>()); }),
              "Cannot get ModuleInfo before it has been set.");
}

}  // namespace
}  // namespace config_test
