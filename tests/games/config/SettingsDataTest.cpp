#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ConfigFixture.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/data/SettingsData.hpp"
#include "platform/lang/Conversions.hpp"
#include "support/ErrorText.hpp"

namespace config_test {
namespace {

using brx::corvid::games::logicblocks::agents::ConfigAgentCore;
using brx::corvid::games::logicblocks::data::SettingsData;
using platform::lang::numberToText;
using test_support::errorText;

class SettingsDataTest : public ConfigTest {
protected:
    // Both objects are registered with the broker, since the sections travel from one to the other
    // as publications and not as direct calls.
    void SetUp() override {
        ConfigTest::SetUp();
        config_ = std::make_shared<ConfigAgentCore>();
        Broker::instance().registerPublisher(config_);
        settings_ = std::make_shared<SettingsData>();
        Broker::instance().registerPublisher(settings_);
    }

    // The settings section of a configuration, published as the configuration publisher does.
    void publishSettings(const std::string& configXml) {
        const auto root = platform::xml::Document::parse(configXml).root();
        // The section is the list of all settings elements under the root, so a file may have
        // several of them or none. With none, the list is empty but is still published.
        TransportLayer record{platform::lang::Any(ConfigAgentCore::Section(root.children("settings")))};
        Diplomat::syndicate(*config_, ConfigAgentCore::SERVICE_SETTINGS, &record);
    }
    // The value is written out as XML and parsed again, so it takes the same way as one from a
    // real file.
    void publishOne(const std::string& variable, const std::string& val) {
        platform::xml::ElementBuilder config("config");
        config.appendChild("settings")
            .appendChild("setting")
            .setAttribute("variable", variable)
            .setAttribute("val", val);
        publishSettings(config.toString());
    }

    // Every getter as text, so that one table covers all types.
    std::map<std::string, std::string> getters() const {
        // Quotes set an empty text apart from a missing one: '' was read from a section, while
        // none means that no section has come yet. Writing numbers as text also lets NaN be
        // compared, since as a number it doesn't equal itself.
        const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
        const auto text = [](const std::optional<std::string>& value) {
            return value ? "'" + *value + "'" : "none";
        };
        return {{"gametypeId", text(settings_->gametypeId())},
                {"packetVersion", text(settings_->packetVersion())},
                {"onInterruptStopWinAnims", flag(settings_->onInterruptStopWinAnims())},
                {"doCredits", flag(settings_->doCredits())},
                {"doCoins", flag(settings_->doCoins())},
                {"doIntro", flag(settings_->doIntro())},
                {"forceStopDelays", std::to_string(settings_->forceStopDelays())},
                {"betChangedPrompt", flag(settings_->betChangedPrompt())},
                {"skipMessageTime", numberToText(settings_->skipMessageTime())},
                {"minStopTime", std::to_string(settings_->minStopTime())}};
    }

    // What the getters give for variables that a section leaves out. A missing variable is treated
    // like an empty text, which is why the time is 0 here and not NaN.
    static std::map<std::string, std::string> defaultsAfterSection() {
        return {{"gametypeId", "''"},     {"packetVersion", "''"},       {"onInterruptStopWinAnims", "false"},
                {"doCredits", "false"},   {"doCoins", "false"},          {"doIntro", "false"},
                {"forceStopDelays", "0"}, {"betChangedPrompt", "false"}, {"skipMessageTime", "0"},
                {"minStopTime", "0"}};
    }

    std::shared_ptr<ConfigAgentCore> config_;
    std::shared_ptr<SettingsData> settings_;
};

// Three getters differ before the first section: the two texts are absent and the time is NaN. The
// flags and whole numbers already have the values that an empty section would give them.
TEST_F(SettingsDataTest, BeforeTheSectionNothingIsSetAndTheTimeIsNotANumber) {
    auto expected = defaultsAfterSection();
    expected["gametypeId"] = "none";
    expected["packetVersion"] = "none";
    expected["skipMessageTime"] = "NaN";
    EXPECT_EQ(getters(), expected);
}

// Flags need the exact text "true". Whole numbers drop their fraction towards zero, so 250.7 gives
// 250 and -250.7 gives -250, and "0x10" is read as 16. A text that is no number becomes 0 in a
// whole-number setting but NaN in skipMessageTime, which keeps fractions. Some variables also
// differ in name from their getter, such as canDoCoins and doCoins.
TEST_F(SettingsDataTest, ConvertsEachVariableAsItsTypeSays) {
    struct Case {
        const char* variable;
        const char* val;
        const char* getter;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"gameTypeId", " BJ 01 ", "gametypeId", "' BJ 01 '"},
        {"packetVersion", "3.2", "packetVersion", "'3.2'"},
        {"onInterruptStopWinAnims", "true", "onInterruptStopWinAnims", "true"},
        {"canDoCredits", "true", "doCredits", "true"},
        {"canDoCoins", "true", "doCoins", "true"},
        {"canDoCoins", "TRUE", "doCoins", "false"},
        {"doIntro", "1", "doIntro", "false"},
        {"betChangedPrompt", "true", "betChangedPrompt", "true"},
        {"betChangedPrompt", " true", "betChangedPrompt", "false"},
        {"forceStopDelays", "12.9", "forceStopDelays", "12"},
        {"forceStopDelays", "lots", "forceStopDelays", "0"},
        {"forceStopDelays", "0x10", "forceStopDelays", "16"},
        {"minStopTime", "250.7", "minStopTime", "250"},
        {"minStopTime", "-250.7", "minStopTime", "-250"},
        {"minStopTime", "", "minStopTime", "0"},
        {"skipMessageTime", "1.5", "skipMessageTime", "1.5"},
        {"skipMessageTime", "soon", "skipMessageTime", "NaN"},
        {"skipMessageTime", "", "skipMessageTime", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=\"" + c.val + "\"");
        publishOne(c.variable, c.val);
        // All ten getters are compared, not just the one under test. As the same object serves
        // every case, this also shows that the previous case's value has gone back to its default.
        auto expected = defaultsAfterSection();
        expected[c.getter] = c.expected;
        EXPECT_EQ(getters(), expected);
    }
}

// The variable "unknown" is passed over without an error and doesn't stop the others from being
// read.
TEST_F(SettingsDataTest, HandsTheGameInfoOverAndAnnouncesItself) {
    PublicationRecorder log;
    log.follow("DATA_SETTINGS", "UPDATE");
    publishSettings(
        R"(<config><settings><setting variable="gameTypeId" val="77"/>)"
        R"(<setting variable="packetVersion" val="5"/><setting variable="unknown" val="x"/></settings>)"
        R"(</config>)");
    // GameInfoReference is read through static calls, so other code can get at these two values
    // without holding the settings object.
    EXPECT_EQ(GameInfoReference::gameTypeID(), "77");
    EXPECT_EQ(GameInfoReference::packetVersion(), "5");
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.payloads[0].as<SettingsData::Payload>("update"), settings_.get());
}

TEST_F(SettingsDataTest, EverySectionIsReadAfreshAndAnEmptyOneGivesTheDefaults) {
    publishSettings(R"(<config><settings><setting variable="canDoCoins" val="true"/></settings>)"
                    R"(<settings><setting variable="minStopTime" val="40"/></settings></config>)");
    EXPECT_TRUE(settings_->doCoins()) << "two settings elements read as one";
    EXPECT_EQ(settings_->minStopTime(), 40);

    // A configuration without any settings element still counts as a section: it clears doCoins
    // and minStopTime and sets the game type to an empty text.
    publishSettings("<config/>");
    EXPECT_EQ(getters(), defaultsAfterSection());
    EXPECT_EQ(GameInfoReference::gameTypeID(), "");
}

// The two minStopTime entries stand in different settings elements, so the search for duplicates
// has to span the whole section. The valid canDoCoins ahead of them must not take effect, and
// minStopTime stays at 10.
TEST_F(SettingsDataTest, AVariableGivenTwiceIsRefusedAndChangesNothing) {
    publishOne("minStopTime", "10");
    const auto before = getters();
    // The recorder starts after the first, valid section, so its log holds nothing but what the
    // refused one might announce.
    PublicationRecorder log;
    log.follow("DATA_SETTINGS", "UPDATE");
    EXPECT_EQ(
        errorText([&] {
            publishSettings(R"(<config><settings><setting variable="canDoCoins" val="true"/>)"
                            R"(<setting variable="minStopTime" val="20"/></settings>)"
                            R"(<settings><setting variable="minStopTime" val="30"/></settings></config>)");
        }),
        "ERROR: The setting [minStopTime] is given more than once.");
    EXPECT_EQ(getters(), before);
    EXPECT_TRUE(log.entries.empty());
}

// The whole road: the configuration publisher's split reaches the settings.
TEST_F(SettingsDataTest, TakesItsSectionFromTheSplit) {
    // The loader sends a whole configuration, which the settings don't take themselves: the
    // registered agent receives it and publishes its settings part, and that is what sets doIntro.
    auto loaderPublisher = loader();
    deliver(*loaderPublisher, NeoLoadServerCore::SERVICE_CONFIG_RECEIVED,
            xmlFile("c.xml",
                    R"(<config><settings><setting variable="doIntro" val="true"/></settings></config>)"));
    EXPECT_TRUE(settings_->doIntro());
}

}  // namespace
}  // namespace config_test
