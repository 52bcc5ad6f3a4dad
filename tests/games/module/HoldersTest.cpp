/*
 * Checks how the module's description is read from its game set XML, and how the static holders
 * behave before and after they are set. The description tests parse small XML strings and compare
 * the fields, including missing and malformed attributes. The holder tests work on state shared by
 * the whole process, so one begins by clearing it and the other resets what it has set. Reading a
 * holder too early must fail with a text that names the missing value, not return an empty one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/GameInfoReference.hpp"
#include "games/framework/ModuleInfo.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "platform/xml/Document.hpp"
#include "support/ErrorText.hpp"

namespace {

using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::GameInfoReference;
using brx::corvid::games::framework::ModuleInfo;
using brx::corvid::games::framework::ModuleReference;
using brx::corvid::games::framework::StageReference;
using platform::xml::Document;

ModuleInfo infoOf(const std::string& xml) {
    return ModuleInfo(Document::parse(xml).root());
}

// The game set and its art element both carry url and swf, so the two pairs hold different values
// here: a mix-up would give "art/" where "games/bj/" is expected. Only comp is read as a number;
// frame stays the text "2".
TEST(ModuleInfoTest, ReadsEveryFieldFromTheGameSetAndItsArt) {
    const ModuleInfo info = infoOf(
        R"(<gameset platform="android" type="table" url="games/bj/" swf="bj.swf" comp="3" langTypes="en,de">)"
        R"(<art id="bj1" mid="77" cid="9" url="art/" swf="art.swf" name="Blackjack" frame="2" config="config.xml")"
        R"( ruleset="vegas"/></gameset>)");
    EXPECT_EQ(info.platform(), "android");
    EXPECT_EQ(info.type(), "table");
    EXPECT_EQ(info.url(), "games/bj/");
    EXPECT_EQ(info.swf(), "bj.swf");
    EXPECT_EQ(info.comp(), 3);
    EXPECT_EQ(info.langTypes(), "en,de");
    EXPECT_EQ(info.id(), "bj1");
    EXPECT_EQ(info.mid(), "77");
    EXPECT_EQ(info.cid(), "9");
    EXPECT_EQ(info.artUrl(), "art/");
    EXPECT_EQ(info.artSwf(), "art.swf");
    EXPECT_EQ(info.name(), "Blackjack");
    EXPECT_EQ(info.frame(), "2");
    EXPECT_EQ(info.config(), "config.xml");
    EXPECT_EQ(info.ruleSet(), "vegas");
    EXPECT_TRUE(info.hasRuleSet());
}

TEST(ModuleInfoTest, AbsentAttributesReadAsEmptyAndCompAsZero) {
    struct Case {
        const char* xml;
        int comp;
        bool hasRuleSet;
    };
    // A comp that is no number gives 0, a fraction is cut off (7.9 becomes 7) and a sign is kept.
    // An empty ruleset counts as none, just like an absent one. The third row has no art element
    // at all, and its art fields must still read as empty.
    for (const Case& c : {Case{"<gameset><art/></gameset>", 0, false},
                          Case{R"(<gameset comp="many"><art ruleset=""/></gameset>)", 0, false},
                          Case{R"(<gameset comp="7.9"/>)", 7, false},
                          Case{R"(<gameset comp="-2"><art ruleset="x"/></gameset>)", -2, true}}) {
        const ModuleInfo info = infoOf(c.xml);
        // The XML is added to each message because the loop shares these lines, and it tells which
        // row failed.
        EXPECT_EQ(info.comp(), c.comp) << c.xml;
        EXPECT_EQ(info.hasRuleSet(), c.hasRuleSet) << c.xml;
        EXPECT_EQ(info.url(), "") << c.xml;
        EXPECT_EQ(info.config(), "") << c.xml;
    }
}

TEST(HoldersTest, ReadingAHolderBeforeItIsSetFailsWithItsText) {
    // Tests running earlier in the same process may have left holders filled, and the host
    // interface even survives a module's stop, so everything is cleared before the early reads.
    brx::corvid::games::framework::ModuleTeardown::startAfresh();
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { CorvidReference::corvid(); }, "Cannot get Corvid before it has been set."},
        {[] { ModuleReference::moduleInfo(); }, "Cannot get ModuleInfo before it has been set."},
        {[] { GameInfoReference::gameTypeID(); }, "Cannot get GameType before it has been set."},
        {[] { GameInfoReference::packetVersion(); }, "Cannot get Packet Version before it has been set."},
        {[] { StageReference::stage(); }, "Cannot get Stage before it has been set."},
    };
    for (const auto& [read, text] : cases) {
        EXPECT_EQ(test_support::errorText(read), text);
    }
}

TEST(HoldersTest, GameInfoKeepsWhatWasSetUntilReset) {
    GameInfoReference::setGameTypeID("21");
    // An empty string is set on purpose: whether a version was set must not be judged by its being
    // non-empty, or the read below would fail with the "before it has been set" text.
    GameInfoReference::setPacketVersion("");
    EXPECT_EQ(GameInfoReference::gameTypeID(), "21");
    EXPECT_EQ(GameInfoReference::packetVersion(), "") << "an empty version is still set";
    // The holder is static and would otherwise hand these values on to whichever test runs next.
    GameInfoReference::reset();
}

}  // namespace
