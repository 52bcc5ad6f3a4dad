#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ConfigFixture.hpp"
#include "games/logicblocks/data/CustomRuleSet.hpp"
#include "support/ErrorText.hpp"

namespace config_test {
namespace {

using brx::corvid::games::logicblocks::data::CustomRuleSet;
using test_support::errorText;

class CustomRuleSetTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        loader_ = loader();
        rules_ = std::make_shared<CustomRuleSet>();
        Broker::instance().registerPublisher(rules_);
    }

    // The default address suits tests that don't care where the rules came from; the others pass a
    // second address to show that files from different places add to the same rule set.
    void ruleset(const std::string& xml, const std::string& url = "games/bj/ruleset.xml") {
        deliver(*loader_, NeoLoadServerCore::SERVICE_RULESET_RECEIVED, xmlFile(url, xml));
    }

    // The lock a region gets once the formatting section builds it.
    static std::string lockOf(const std::string& id) {
        // The region is declared with the lock "configured", so that text comes back when no
        // override applies. After an override of "short" for the same id, the same call returns
        // "short".
        platform::xml::ElementBuilder regions("regions");
        regions.appendChild("region").setAttribute("id", id).setAttribute("lockedFormat", "configured");
        // The index is built anew on each call, so the answer reflects the overrides in force now
        // and not those of an earlier call.
        RegionIndex::initialize(regions.node());
        return RegionIndex::getRegion(id)->lockedFormat();
    }

    std::shared_ptr<StandInPublisher> loader_;
    std::shared_ptr<CustomRuleSet> rules_;
};

// An empty data element is a valid file. The switches fall back to on, yet getValue() still
// reports nothing, so the default is not recorded as if a file had given it.
TEST_F(CustomRuleSetTest, WithoutRulesBothSwitchesAreOnAndNoValueIsKnown) {
    ruleset("<data/>");
    EXPECT_TRUE(rules_->canUseSpinStop());
    EXPECT_TRUE(rules_->quickSpinEnabled());
    EXPECT_EQ(rules_->getValue("CanUseSpinStop"), std::nullopt);
}

// MaxBet appears twice in the first file, as 100 and then 200, and 200 is kept. The second file
// names just QuickSpinEnabled, so it changes that rule and leaves the other two alone.
TEST_F(CustomRuleSetTest, LaterValuesWinWithinAFileAndAcrossFiles) {
    ruleset(
        R"(<data version="1"><rule id="QuickSpinEnabled" value="1"/><rule id="CanUseSpinStop" value="1"/>)"
        R"(<rule id="MaxBet" value="100"/><rule id="MaxBet" value="200"/></data>)");
    EXPECT_TRUE(rules_->quickSpinEnabled());
    EXPECT_EQ(rules_->getValue("MaxBet"), "200");

    ruleset(R"(<data><rule id="QuickSpinEnabled" value="0"/></data>)", "games/bj/vegas_ruleset.xml");
    EXPECT_FALSE(rules_->quickSpinEnabled());
    EXPECT_EQ(rules_->getValue("QuickSpinEnabled"), "0");
    EXPECT_TRUE(rules_->canUseSpinStop()) << "a rule the later file lacks keeps its value";
    EXPECT_EQ(rules_->getValue("MaxBet"), "200");
}

// A missing rule leaves a switch on, but a rule that is present with anything other than "1" turns
// it off. The comparison is on the exact text: " 1" and "1.0" both count as off.
TEST_F(CustomRuleSetTest, OnlyTheValueOneSwitchesARuleOn) {
    const std::vector<std::pair<std::string, bool>> cases{{"1", true}, {"true", false}, {"0", false},
                                                          {"", false}, {" 1", false},   {"1.0", false}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE("value \"" + value + "\"");
        ruleset(R"(<data><rule id="CanUseSpinStop" value=")" + value + R"("/></data>)");
        EXPECT_EQ(rules_->canUseSpinStop(), expected);
        // The text is kept as written, blanks included, even when the switch reads it as off.
        EXPECT_EQ(rules_->getValue("CanUseSpinStop"), value);
    }
}

TEST_F(CustomRuleSetTest, HandsItsRegionOverridesToTheRegionIndex) {
    EXPECT_EQ(lockOf("balance"), "configured");

    ruleset(R"(<data><regionOverrides><region id="balance" lockedFormat="short"/></regionOverrides>)"
            R"(<regionOverrides><region id="balance" lockedFormat="second"/></regionOverrides></data>)");
    EXPECT_EQ(lockOf("balance"), "short") << "the first element is the one handed over";

    ruleset(R"(<data><rule id="a" value="b"/></data>)", "games/bj/vegas_ruleset.xml");
    EXPECT_EQ(lockOf("balance"), "short") << "a file without overrides keeps the earlier ones";

    // The new element names only "bet", so the override for "balance" goes with the element it
    // stood in and its lock falls back to "configured".
    ruleset(R"(<data><regionOverrides><region id="bet" lockedFormat="long"/></regionOverrides></data>)");
    EXPECT_EQ(lockOf("balance"), "configured") << "a later element replaces the earlier one";
    EXPECT_EQ(lockOf("bet"), "long");
}

// The starting value "0" differs both from the default, which is on, and from the "1" in the bad
// files. A reset or a half-applied file would therefore show up.
TEST_F(CustomRuleSetTest, RefusesABadFileAndKeepsWhatItHad) {
    ruleset(R"(<data><rule id="QuickSpinEnabled" value="0"/><regionOverrides>)"
            R"(<region id="balance" lockedFormat="short"/></regionOverrides></data>)");
    struct Case {
        const char* name;
        NeoLoadServerCore::FileArrival file;
        const char* error;
    };
    // In two of the cases a good rule stands before the faulty one. It must not take effect
    // either, so the whole file has to be checked before anything is changed. The case without a
    // value also carries a region override, which must be held back in the same way.
    const std::vector<Case> cases{
        {"not loaded", failedFile("games/bj/vegas_ruleset.xml", "timeout"),
         "ERROR: The ruleset file [games/bj/vegas_ruleset.xml] could not be loaded: timeout"},
        {"no document", noDocument("r.xml"), "ERROR: The ruleset file [r.xml] holds no XML document."},
        {"a configuration instead", xmlFile("r.xml", "<config/>"),
         "ERROR: The ruleset file [r.xml] has the root element <config>, not <data>."},
        {"a rule without an id",
         xmlFile("r.xml", R"(<data><rule id="QuickSpinEnabled" value="1"/><rule value="1"/></data>)"),
         R"(ERROR: The ruleset file [r.xml] has a rule without an id: <rule value="1"/>)"},
        {"a rule without a value",
         xmlFile("r.xml",
                 R"(<data><rule id="QuickSpinEnabled" value="1"/><rule id="Odd"/>)"
                 R"(<regionOverrides><region id="balance" lockedFormat="long"/></regionOverrides></data>)"),
         R"(ERROR: The ruleset file [r.xml] has a rule without a value: <rule id="Odd"/>)"},
        {"no response at all", nullptr, "ERROR: No ruleset file arrived."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorText([&] { deliver(*loader_, NeoLoadServerCore::SERVICE_RULESET_RECEIVED, c.file); }),
                  c.error);
        EXPECT_FALSE(rules_->quickSpinEnabled());
        EXPECT_EQ(rules_->getValue("QuickSpinEnabled"), "0");
        EXPECT_EQ(lockOf("balance"), "short");
    }
}

TEST_F(CustomRuleSetTest, DisposalDropsTheRules) {
    ruleset(R"(<data><rule id="MaxBet" value="100"/></data>)");
    rules_->dispose();
    EXPECT_EQ(rules_->getValue("MaxBet"), std::nullopt);
}

}  // namespace
}  // namespace config_test
