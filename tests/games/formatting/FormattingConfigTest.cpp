#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "games/dataTypes/CreditFormatModel.hpp"
#include "games/dataTypes/FormattingConfig.hpp"
#include "games/dataTypes/TextfieldConfig.hpp"
#include "games/formatting/FormattingFixture.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/utils/Region.hpp"
#include "games/utils/RegionIndex.hpp"
#include "games/utils/TextFormat.hpp"
#include "support/ErrorText.hpp"
#include "support/StandInPublisher.hpp"

namespace formatting_test {
namespace {

using brx::corvid::games::dataTypes::CreditFormatModel;
using brx::corvid::games::dataTypes::FormattingConfig;
using brx::corvid::games::dataTypes::TextfieldConfig;
using brx::corvid::games::utils::RegionIndex;
using brx::corvid::games::utils::TextFormat;
using test_support::errorText;
using Sections = std::vector<platform::xml::Node>;

// Mode and default are both "1", because the settings refuse a mode 1 with another default.
constexpr std::string_view section = R"(<formatting>
    <settings><CreditsFormatter mode="1" default="1" useCurrency="1"/></settings>
    <format id="balance" type="CreditsFormatter"/>
    <regions><region id="top" overflowFormat="1" lockedFormat="2"/></regions>
</formatting>)";

// The configuration publisher, registered after the subscription as at start-up.
class FormattingConfigTest : public FormattingFixture {
protected:
    // The base SetUp has to run first: it clears the broker, and with it a subscription made
    // earlier would be lost.
    void SetUp() override {
        FormattingFixture::SetUp();
        FormattingConfig::initialize();
        config = std::make_shared<test_support::StandInPublisher>("AGENT_CONFIG");
        // Ties the service to its payload type, so a publication carrying another type is refused
        // by the broker.
        config->typed<Sections>("FORMATTING");
        brx::corvid::games::framework::Broker::instance().registerPublisher(config);
    }

    void publish(Sections sections) { config->publish("FORMATTING", std::move(sections)); }

    std::shared_ptr<test_support::StandInPublisher> config;
};

// Two sections are published and the first one wins: "top" exists afterwards, "other" from the
// second does not.
TEST_F(FormattingConfigTest, FirstSectionBuildsModelRegistryAndRegions) {
    registerRuleset();
    publish({xml(section), xml("<formatting><regions><region id=\"other\"/></regions></formatting>")});
    EXPECT_EQ(CreditFormatModel::configuredFormattingMode(), "1");
    EXPECT_TRUE(CreditFormatModel::useCurrency());
    ASSERT_TRUE(TextFormat::instance());
    EXPECT_TRUE(TextFormat::instance()->getFormatter("balance"));
    ASSERT_TRUE(RegionIndex::getRegion("top"));
    EXPECT_EQ(RegionIndex::getRegion("top")->lockedFormat(), "2");
    EXPECT_FALSE(RegionIndex::getRegion("other"));

    // Killing the configuration also takes down the three things it built, not just itself.
    FormattingConfig::kill();
    EXPECT_FALSE(FormattingConfig::exists());
    EXPECT_FALSE(CreditFormatModel::exists());
    EXPECT_FALSE(TextFormat::instance());
    EXPECT_FALSE(RegionIndex::getRegion("top"));
}

// No ruleset publisher is registered here on purpose. An empty list has to return before the
// settings are touched, or the lookup of that publisher would throw.
TEST_F(FormattingConfigTest, EmptySectionIsIgnored) {
    publish({});
    EXPECT_FALSE(CreditFormatModel::exists());
    EXPECT_FALSE(TextFormat::instance());
}

// First the section is valid but the ruleset publisher is absent; then the publisher is there but
// the section has no settings, which reads as an invalid mode.
TEST_F(FormattingConfigTest, SectionFailsOnItsSettingsOrWithoutARulesetPublisher) {
    EXPECT_EQ(errorText([&] { publish({xml(section)}); }), "ERROR: No Publisher named [DATA_RULESET]");
    registerRuleset();
    EXPECT_EQ(errorText([&] { publish({xml("<formatting/>")}); }),
              "Invalid credit formatting mode supplied.");
    // The settings come before the registry, so a failure in them leaves no registry behind.
    EXPECT_FALSE(TextFormat::instance());
}

TEST_F(FormattingConfigTest, SectionWithoutRegionsGivesNoRegions) {
    registerRuleset();
    // Puts a region in place beforehand, so the test shows that a section without regions clears
    // the old ones and does not merely add none.
    RegionIndex::initialize(xml(R"(<regions><region id="top"/></regions>)"));
    publish({xml(R"(<formatting><settings><CreditsFormatter mode="0"/></settings></formatting>)")});
    EXPECT_TRUE(TextFormat::instance());
    EXPECT_FALSE(RegionIndex::getRegion("top"));
}

TEST_F(FormattingConfigTest, OnlyInitializeConstructs) {
    EXPECT_EQ(errorText([] { FormattingConfig{}; }),
              "Singleton class FormattingConfig cant be instantiated.");
    EXPECT_EQ(errorText([] { TextfieldConfig{}; }), "Singleton class TextfieldConfig cant be instantiated.");
}

// Each initialize() replaces the instance; a replaced one must leave the broker with it, or the next
// section is delivered to a destroyed object.
TEST_F(FormattingConfigTest, TheConfigurationSingletonsReplacedTwiceLeaveOneLiveSubscriptionEach) {
    registerRuleset();
    // The fixture's publisher offers FORMATTING only, so the second service is added after
    // registration.
    config->addTyped<Sections>("TEXTFIELD_CONFIG");
    // FormattingConfig already exists from SetUp, so two passes replace it twice. TextfieldConfig
    // is first created in this loop and replaced once, which is why it needs one more initialize()
    // below.
    for (int replaced = 0; replaced < 2; ++replaced) {
        FormattingConfig::initialize();
        TextfieldConfig::initialize();
    }
    TextfieldConfig::initialize();

    publish({xml(section)});
    config->publish("TEXTFIELD_CONFIG", Sections{});
    EXPECT_EQ(CreditFormatModel::configuredFormattingMode(), "1");
    // A replaced instance that stayed subscribed would show up here as a count above 1, even if
    // delivering to it happened to do no visible harm.
    const std::string listing = brx::corvid::games::framework::Diplomat::printAll();
    EXPECT_NE(listing.find("[AGENT_CONFIG].[FORMATTING] 1 subscriber(s)"), std::string::npos) << listing;
    EXPECT_NE(listing.find("[AGENT_CONFIG].[TEXTFIELD_CONFIG] 1 subscriber(s)"), std::string::npos)
        << listing;
}

}  // namespace
}  // namespace formatting_test
