#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArtRuntimeFixture.hpp"
#include "platform/art/ArtError.hpp"
#include "platform/art/ArtPackage.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/Sprite.hpp"
#include "support/ErrorText.hpp"

namespace platform::art {
namespace {

using art_test::ArtRuntimeFixture;
using art_test::LoggingClip;
using display::MovieClip;
using display::Sprite;
using test_support::errorText;
using testing::ElementsAre;
using testing::IsEmpty;

// A sprite class that notes the children it finds once its content is in.
class Badge : public Sprite, public SymbolClass {
public:
    void symbolReady() override { face = getChildByName("face"); }

    std::shared_ptr<display::DisplayObject> face;
};

TEST(ClassRegistryTest, RefusesNamesThatAreNoClassNamesAndEmptyFactories) {
    ClassRegistry classes;
    for (const char* name : {"", "9lives", "brx..Card", "brx.Card.", "brx.Ca-rd", ".Card"}) {
        EXPECT_THROW(classes.add<Sprite>(name), std::invalid_argument) << name;
    }
    EXPECT_THROW(classes.add("brx.Card", nullptr), std::invalid_argument);
    EXPECT_FALSE(classes.contains("brx.Card"));
}

TEST(ClassRegistryTest, MakesANodePerCallAndAddingANameAgainReplacesItsClass) {
    ClassRegistry classes;
    classes.add<Sprite>("brx.Card");
    const auto first = classes.create("brx.Card");
    EXPECT_NE(first, classes.create("brx.Card"));

    classes.add<MovieClip>("brx.Card");
    EXPECT_NE(std::dynamic_pointer_cast<MovieClip>(classes.create("brx.Card")), nullptr);
}

TEST(ClassRegistryTest, AnUnknownClassOrAFactoryThatMakesNothingIsAnError) {
    ClassRegistry classes;
    classes.add("brx.Empty", [] { return std::shared_ptr<Sprite>(); });
    EXPECT_EQ(errorText([&] { classes.create("brx.Card"); }), "class \"brx.Card\" is not registered");
    EXPECT_EQ(errorText([&] { classes.create("brx.Empty"); }),
              "the factory of class \"brx.Empty\" made no node");
}

TEST(ClassRegistryTest, TheProcessRegistryStartsAfreshOnReset) {
    ClassRegistry::instance().add<Sprite>("brx.Card");
    EXPECT_TRUE(ClassRegistry::instance().contains("brx.Card"));
    ClassRegistry::instance().reset();
    EXPECT_FALSE(ClassRegistry::instance().contains("brx.Card"));
}

// The fixture's Scores clip names the class ScoreClip, registered here as a LoggingClip.
class RegisteredClassTest : public ArtRuntimeFixture {
protected:
    RegisteredClassTest() {
        classes.add(kScoreClip, [this] { return std::make_shared<LoggingClip>(log); });
    }

    std::vector<std::string> log;
    ArtPackage package{table(), classes};
};

TEST_F(RegisteredClassTest, TheClassMakesTheClipSeesItsChildrenAndItsScriptsRunOnPlayback) {
    const auto scores = std::dynamic_pointer_cast<LoggingClip>(package.createInstance(kScores));
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->totalFrames(), 3);
    EXPECT_THAT(log, ElementsAre("ready:plaque"));
    EXPECT_THAT(package.warnings(), IsEmpty());

    tick();  // frame 1's script, in place of a move
    tick(3);
    EXPECT_THAT(log, ElementsAre("ready:plaque", "1:plaque", "2:plaque,chip,value", "3:plaque,chip,value",
                                 "1:plaque"));
}

TEST_F(RegisteredClassTest, AClassNodeIsStillAnInstanceOfItsSymbol) {
    const auto scores = package.createInstance(kScores);
    EXPECT_TRUE(package.isInstanceOf(*scores, kScores));
    EXPECT_TRUE(package.isInstanceOf(*scores, kScoreClip));
}

TEST_F(RegisteredClassTest, AClipsClassMustMakeAMovieClip) {
    classes.add<Sprite>(kScoreClip);
    EXPECT_EQ(errorText([&] { package.createInstance(kScores); }),
              "art package \"fixture_table\": clip \"Scores\": class "
              "\"brx.corvid.tablegames.silverdeal.ScoreClip\" makes no MovieClip");
}

using SpriteClassTest = ArtRuntimeFixture;

TEST_F(SpriteClassTest, ASpritesClassSeesItsNamedChildrenOnceItsContentIsIn) {
    classes.add<Badge>("game.BadgeView");
    ArtPackage package(PackageReader::readText(R"(
        <artPackage format="1" name="badges">
          <sprite id="Badge" export="game.Badge" class="game.BadgeView">
            <shape name="face"><fill color="0xFF0000"/><rect width="4" height="4"/></shape>
          </sprite>
        </artPackage>)",
                                               art_test::tableFolder()),
                       classes);
    const auto badge = std::dynamic_pointer_cast<Badge>(package.createInstance("game.Badge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->face, badge->getChildByName("face"));
    EXPECT_NE(badge->face, nullptr);
}

}  // namespace
}  // namespace platform::art
