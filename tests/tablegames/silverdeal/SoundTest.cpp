#include <gtest/gtest.h>

#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "tablegames/silverdeal/BlackjackModuleFixture.hpp"
#include "tablegames/silverdeal/agents/BJSoundAgent.hpp"

namespace silverdeal_test {
namespace {

using brx::corvid::tablegames::silverdeal::agents::BJSoundAgent;

class SoundTest : public BlackjackModuleTest {
protected:
    std::shared_ptr<platform::host::ISoundGroup> group() const { return host->sounds().group("BlackJack"); }
    void option(std::string_view key, bool on) {
        host->storage().saveData("bj1", key, on ? "true" : "false");
    }
    // The host's sound entries from the group's making on, in order, without the id lists.
    std::vector<std::string> soundLog() const {
        std::vector<std::string> lines;
        bool made = false;
        for (const auto& line : host->log().entries()) {
            made = made || line.starts_with("sounds.add ");
            if (made && line.starts_with("sound")) {
                lines.push_back(line.substr(0, line.find(" ids=")));
            }
        }
        return lines;
    }
};

// The loop starts muted and stays so until the first options notice after the group exists (the
// options page sends one when it configures itself); from then on the whole group follows the
// all-sounds option, and the loop is never started again.
TEST_F(SoundTest, TheGroupStartsSilentAndThenFollowsTheAllSoundsOption) {
    start();
    ASSERT_NE(group(), nullptr);
    EXPECT_EQ(count("sounds.add package=silverdeal_sounds group=BlackJack ids=SND_CardDeal,SND_Background"),
              1u);
    const std::vector<std::string> sounds = soundLog();
    ASSERT_GE(sounds.size(), 5u);
    const std::vector<std::string> first(sounds.begin(), sounds.begin() + 5);
    EXPECT_EQ(first, (std::vector<std::string>{"sounds.add package=silverdeal_sounds group=BlackJack",
                                               "soundGroup.setMute group=BlackJack mute=false",
                                               "soundGroup.play group=BlackJack id=SND_Background start=0 "
                                               "loops=100000000",
                                               "soundGroup.setMute group=BlackJack mute=true",
                                               "soundGroup.setMute group=BlackJack mute=false"}));
    struct Step {
        bool allSoundsOff;
        bool muted;
    };
    for (const Step step : {Step{false, false}, Step{true, true}, Step{false, false}}) {
        option("switchOffAllSounds", step.allSoundsOff);
        // Any request will do: the options are read again after every answer.
        if (shown("btn_Rebet")) {
            tap("btn_Rebet");
        }
        tap(shown("btn_Deal") ? "btn_Deal" : (shown("btn_InsNo") ? "btn_InsNo" : "btn_Stand"));
        EXPECT_EQ(group()->mute(), step.muted) << step.allSoundsOff;
    }
    EXPECT_EQ(count("soundGroup.play group=BlackJack id=SND_Background"), 1u);
    EXPECT_GT(count("soundGroup.play group=BlackJack id=SND_Button"), 0u);
}

TEST_F(SoundTest, TheGameSoundsOptionCountsOnlyAtTheSetUp) {
    option("switchOffAllGameSounds", true);
    start();
    ASSERT_GE(soundLog().size(), 2u);
    EXPECT_EQ(soundLog()[1], "soundGroup.setMute group=BlackJack mute=true");
    EXPECT_FALSE(group()->mute());
    tap("btn_Deal");
    EXPECT_FALSE(group()->mute());
}

// A module stopped before its view "BASEGAME" was ready never made the group; its disposal must
// leave the host's sounds alone.
TEST_F(SoundTest, DisposalBeforeTheSoundSetUpTouchesNoGroup) {
    auto agent = std::make_shared<BJSoundAgent>();
    brx::corvid::games::framework::CorvidReference::setCorvid(host);
    brx::corvid::games::framework::Broker::instance().registerPublisher(agent);
    EXPECT_NO_THROW(agent->dispose());
    EXPECT_EQ(count("sounds.removeAll"), 0u);
    EXPECT_EQ(agent->group(), nullptr);
}

}  // namespace
}  // namespace silverdeal_test
