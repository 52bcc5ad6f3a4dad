#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StageFixture.hpp"
#include "games/logicblocks/agents/DrawLayersAgent.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/xml/Document.hpp"
#include "support/ErrorText.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"

namespace stage_test {
namespace {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::framework::server::TransportLayer;
using brx::corvid::games::logicblocks::agents::DrawLayersAgent;
using platform::display::MovieClip;
using test_support::errorText;
using test_support::PublicationRecorder;
using test_support::StandInPublisher;

// Listed frontmost first: Preloader ends up on top and Background at the bottom. The start size
// equals the game size, so an 800 x 480 screen needs no scaling.
const std::string kBlackjackLayers =
    R"(<layers startScaleWidth="800" startScaleHeight="480" gameWidth="800" gameHeight="480">
  <layer id="Preloader" type="platform.display.MovieClip"/>
  <layer id="Dialogs" type="platform.display.Sprite"/>
  <layer id="RealPlayLayer" type="platform.display.MovieClip"/>
  <layer id="Console" type="platform.display.MovieClip" cacheAsBitmap="true"/>
  <layer id="Table" type="platform.display.MovieClip"/>
  <layer id="Base" type="platform.display.MovieClip" cacheAsBitmap="true"/>
  <layer id="Pages" type="platform.display.MovieClip" cacheAsBitmap="true"/>
  <layer id="Background" type="platform.display.MovieClip" cacheAsBitmap="true"/>
</layers>)";

class DrawLayersAgentTest : public StageTest {
protected:
    // The members are already built when this body runs, so the recorder can be subscribed here,
    // before SetUp registers the publishers.
    DrawLayersAgentTest() { followDone(done); }

    // Registers whatever config and agent currently point to; the looping tests call it again by
    // hand after replacing both.
    void SetUp() override {
        Broker::instance().registerPublisher(config);
        Broker::instance().registerPublisher(agent);
    }

    // Stands in for the configuration agent, publishing the layers section.
    static std::shared_ptr<StandInPublisher> configAgent() {
        auto publisher = std::make_shared<StandInPublisher>("AGENT_CONFIG");
        publisher->typed<DrawLayersAgent::LayersSection>("LAYERS");
        return publisher;
    }
    void publishLayers(const std::string& xml) {
        DrawLayersAgent::LayersSection section;
        // Empty text gives a section with no node in it, which is a different case from
        // "<layers/>", a node without children.
        if (!xml.empty()) {
            section.push_back(platform::xml::Document::parse(xml).root());
        }
        config->publish("LAYERS", section);
    }

    // Hears "LAYERSDONE" and notes the layers that existed when it came.
    void followDone(PublicationRecorder& recorder) {
        // The count is taken inside the callback, so it shows that the layers were in place before
        // the announcement and not merely by the end of the test.
        recorder.then = [this](TransportLayer&) { layersAtDone = StageReference::layers().size(); };
        recorder.follow("AGENT_LAYERS", "LAYERSDONE", 500);
    }

    std::shared_ptr<StandInPublisher> config = configAgent();
    std::shared_ptr<DrawLayersAgent> agent = std::make_shared<DrawLayersAgent>();
    PublicationRecorder done;
    std::size_t layersAtDone = 0;
};

TEST_F(DrawLayersAgentTest, TheBlackjackSectionMakesItsLayersFrontmostFirstOnAnUnscaledSmallScreen) {
    setScreen("Linux", 800, 480);

    publishLayers(kBlackjackLayers);

    EXPECT_EQ(done.entries.size(), 1U);
    EXPECT_EQ(layersAtDone, 8U);
    EXPECT_TRUE(agent->layersDrawn());
    EXPECT_FALSE(StageReference::scaled());
    EXPECT_EQ(StageReference::scaleFactor(), 1);
    EXPECT_EQ(StageReference::stageWidth(), 800);
    EXPECT_EQ(StageReference::stageHeight(), 480);
    // Half the difference to a reference canvas of 1280 x 800: (800 - 1280) / 2 = -240 and (480 -
    // 800) / 2 = -160.
    EXPECT_EQ(StageReference::xOffSet(), -240);
    EXPECT_EQ(StageReference::yOffSet(), -160);

    struct Expected {
        const char* name;
        bool clip;
        bool cached;
    };
    // Rearmost first, as the container stacks them.
    const Expected stacked[] = {
        {"Background", true, true}, {"Pages", true, true},      {"Base", true, true},
        {"Table", true, false},     {"Console", true, true},    {"RealPlayLayer", true, false},
        {"Dialogs", false, false},  {"Preloader", true, false},
    };
    // Has to stop the test on failure, as the loop below reads children 0 to 7.
    ASSERT_EQ(container->numChildren(), 8);
    for (int index = 0; index < 8; ++index) {
        const auto& expected = stacked[index];
        const auto child = container->getChildAt(index);
        EXPECT_EQ(child->name(), expected.name);
        // The cast succeeds for clips alone, which singles out Dialogs, the one plain Sprite in
        // the section.
        EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(child) != nullptr, expected.clip) << expected.name;
        EXPECT_EQ(child->cacheAsBitmap(), expected.cached) << expected.name;
        EXPECT_EQ(StageReference::getLevel(expected.name), child);
        // Positions count from the rear: Background is 0 and Preloader 7, the reverse of their
        // order in the XML.
        EXPECT_EQ(StageReference::layers()[index].layerPosition, index);
    }
}

TEST_F(DrawLayersAgentTest, ALaterSectionIsIgnored) {
    setScreen("Linux", 800, 480);
    publishLayers(kBlackjackLayers);
    // The same agent hears this second section, but it has drawn its layers already: no new layer
    // and no second LAYERSDONE.
    publishLayers(R"(<layers><layer id="Extra"/></layers>)");

    EXPECT_EQ(done.entries.size(), 1U);
    EXPECT_EQ(container->numChildren(), 8);
    EXPECT_EQ(StageReference::getLevel("Extra"), nullptr);
}

TEST_F(DrawLayersAgentTest, TheStageIsScaledOnlyWhenTheScreenExceedsTheStartSizeInEitherDirection) {
    struct Case {
        int width, height;
        std::string attributes;
        bool scaled;
        double scale;
        int logicalWidth, logicalHeight;
    };
    const std::string start =
        R"(startScaleWidth="800" startScaleHeight="480" gameWidth="800" gameHeight="480")";
    // The scale is the smaller of the two ratios. 1280 x 800 gives 1280 / 800 = 1.6 and 800 / 480
    // = 1.67, so 1.6 is used and the logical stage is 800 x 500. 800 x 600 exceeds the start
    // height alone: it counts as scaled, though its factor is 1. In the last case startScaleHeight
    // is absent, and the stage stays unscaled however large the screen is.
    const Case cases[] = {
        {800, 480, start, false, 1, 800, 480},
        {800, 600, start, true, 1, 800, 600},
        {854, 480, start, true, 1, 854, 480},
        {1280, 800, start, true, 1.6, 800, 500},
        {1280, 800, R"(startScaleWidth="800" gameWidth="800" gameHeight="480")", false, 1, 1280, 800},
    };
    for (const auto& c : cases) {
        // The reset does not reach the container, which belongs to the fixture, so its scale is
        // put back by hand. The agent is replaced because a used one ignores further sections, and
        // SetUp registers the new pair with the fresh broker.
        resetHolders();
        container->setScaleX(1);
        container->setScaleY(1);
        config = configAgent();
        agent = std::make_shared<DrawLayersAgent>();
        SetUp();
        setScreen("Linux", c.width, c.height);

        publishLayers("<layers " + c.attributes + "/>");

        const std::string label =
            std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.attributes;
        EXPECT_EQ(StageReference::scaled(), c.scaled) << label;
        EXPECT_DOUBLE_EQ(StageReference::scaleFactor(), c.scale) << label;
        EXPECT_EQ(StageReference::stageWidth(), c.logicalWidth) << label;
        EXPECT_EQ(StageReference::stageHeight(), c.logicalHeight) << label;
    }
}

TEST_F(DrawLayersAgentTest, SmallSectionsStillAnnounceTheLayers) {
    struct Case {
        const char* label;
        std::string xml;
        std::vector<std::string> layers;
    };
    // LAYERSDONE has to come even when there is nothing to draw, or whoever waits for it would
    // never go on.
    const Case cases[] = {
        {"one layer", R"(<layers><layer id="Table" type="platform.display.MovieClip"/></layers>)", {"Table"}},
        {"no layer", "<layers/>", {}},
        {"no layers section", "", {}},
    };
    for (const auto& c : cases) {
        resetHolders();
        config = configAgent();
        agent = std::make_shared<DrawLayersAgent>();
        SetUp();
        // The fixture's own recorder was subscribed before the reset, so each case subscribes a
        // new one.
        PublicationRecorder listener;
        followDone(listener);
        setScreen("Linux", 800, 480);

        publishLayers(c.xml);

        EXPECT_EQ(listener.entries.size(), 1U) << c.label;
        std::vector<std::string> names;
        for (const auto& record : StageReference::layers()) {
            names.push_back(record.name);
        }
        EXPECT_EQ(names, c.layers) << c.label;
    }
}

TEST_F(DrawLayersAgentTest, OnlyOurClipClassNameMakesAClipAndOnlyExactlyTrueCaches) {
    setScreen("Linux", 800, 480);
    // Foreign has the class name in the wrong case and Untyped has none. Both still become layers,
    // just not clips, and the caching checks below read them through getLevel.
    publishLayers(R"(<layers>
      <layer id="Foreign" type="platform.display.movieclip" cacheAsBitmap="TRUE"/>
      <layer id="Untyped" cacheAsBitmap="1"/>
      <layer id="Clip" type="platform.display.MovieClip" cacheAsBitmap="true"/>
    </layers>)");

    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(StageReference::getLevel("Foreign")), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(StageReference::getLevel("Untyped")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MovieClip>(StageReference::getLevel("Clip")), nullptr);
    EXPECT_FALSE(StageReference::getLevel("Foreign")->cacheAsBitmap());
    EXPECT_FALSE(StageReference::getLevel("Untyped")->cacheAsBitmap());
    EXPECT_TRUE(StageReference::getLevel("Clip")->cacheAsBitmap());
}

TEST_F(DrawLayersAgentTest, ScalingToNoSizeIsRefusedWithoutTouchingTheStage) {
    // Larger than the start size in both directions, so scaling is due and the game size matters.
    setScreen("Linux", 1280, 800);

    EXPECT_EQ(errorText([&] {
                  // gameHeight is left out and read as 0, as the message shows. The error reaches
                  // the caller through publish().
                  publishLayers(R"(<layers startScaleWidth="800" startScaleHeight="480" gameWidth="800"/>)");
              }),
              "The layers section needs a gameWidth and gameHeight above 0 to scale to, not 800 x 0");
    // The refusal comes before any change: the screen size stays as it was and no LAYERSDONE is
    // sent.
    EXPECT_FALSE(StageReference::scaled());
    EXPECT_EQ(StageReference::stageWidth(), 1280);
    EXPECT_EQ(done.entries.size(), 0U);
}

}  // namespace
}  // namespace stage_test
