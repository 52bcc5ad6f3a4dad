/*
 * Checks how a complete answer turns into the name of the view to show. The response data
 * announces the answer, the state agent works out its state from it, and the view publisher then
 * derives its view from the agent and announces it. The two small subclasses supply the game's
 * part of that chain through updateState(). The tests collect the announced views in order and
 * compare the whole sequence, so an extra or missing announcement fails as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Answers.hpp"
#include "ResponseFixture.hpp"
#include "games/errors/GameEngineError.hpp"
#include "games/logicblocks/agents/GameStateAgent.hpp"
#include "games/logicblocks/publishers/ViewChangeServerCore.hpp"
#include "support/ErrorText.hpp"

namespace response_test {
namespace {

using brx::corvid::games::logicblocks::agents::GameStateAgent;
using brx::corvid::games::logicblocks::publishers::ViewChangeServerCore;
using Strings = std::vector<std::string>;
using test_support::errorText;

// A game's state agent: enters free games when the answer offers some.
class FreeGameStateAgent : public GameStateAgent {
public:
    bool inFreeGames = false;

protected:
    // The record carries a pointer to the response data itself. freeGames() needs no null check
    // here, because a complete answer without that section still leaves an empty packet.
    void updateState(TransportLayer& record) override {
        const auto* response = record.dataAs<ResponseDataCore::Payload>();
        inFreeGames = response->freeGames()->numberOf() > 0;
    }
};

class FreeGameViews : public ViewChangeServerCore {
protected:
    // Looks the agent up by the base class's publisher name, under which the subclass is
    // registered too. The agent must already have handled the same answer, or the view would lag
    // one answer behind.
    void updateState() override {
        const auto agent = Diplomat::publisherByName<FreeGameStateAgent>(GameStateAgent::PUBLISHER_NAME);
        view_ = agent->inFreeGames ? FREEGAMES : BASEGAME;
    }
};

class GameViewTest : public ResponseTest {
protected:
    // Every view the view publisher announces.
    void followViews() {
        // The callback writes to views and not to log, so a test can check the two separately.
        Diplomat::subscribe(
            recorder, [this](TransportLayer& record) { views.push_back(record.dataAs<std::string>()); },
            ViewChangeServerCore::PUBLISHER_NAME, ViewChangeServerCore::SERVICE_UPDATE);
    }

    std::vector<std::string> views;
};

TEST_F(GameViewTest, BaseViewPublisherStartsInPreloadAndAnnouncesOnEveryUpdate) {
    auto viewPublisher = std::make_shared<ViewChangeServerCore>();
    Broker::instance().registerPublisher(viewPublisher);
    Broker::instance().registerPublisher(std::make_shared<FreeGameStateAgent>());
    followViews();

    EXPECT_EQ(viewPublisher->view(), "PRELOAD");
    EXPECT_EQ(viewPublisher->viewText(), platform::host::PreloaderTextLabel::LOADING);
    answer(DEAL);
    answer(DEAL);
    // The second answer changes nothing, yet the view is announced again: subscribers must accept
    // repeats.
    EXPECT_EQ(views, (Strings{"PRELOAD", "PRELOAD"}));
}

TEST_F(GameViewTest, GameDerivesItsViewFromEachCompleteAnswer) {
    Broker::instance().registerPublisher(std::make_shared<FreeGameViews>());
    Broker::instance().registerPublisher(std::make_shared<FreeGameStateAgent>());
    followViews();

    answer(FULL_REFRESH);
    answer(DEAL);
    answer(PROG_INFO);
    // Three answers give two views, since the GetProgInfo answer is not announced as a complete
    // response. Had the view publisher run before the agent, the order would be BASEGAME,
    // FREEGAMES.
    EXPECT_EQ(views, (Strings{"FREEGAMES", "BASEGAME"}));
}

// The base agent's updateState() throws, and the error travels through the publication back to the
// caller of answer().
TEST_F(GameViewTest, StateAgentWithoutItsOwnUpdateFailsBeforeAnnouncing) {
    auto agent = std::make_shared<GameStateAgent>();
    Broker::instance().registerPublisher(agent);
    Broker::instance().registerPublisher(std::make_shared<ViewChangeServerCore>());
    followViews();
    recorder.follow(GameStateAgent::PUBLISHER_NAME, {"UPDATE"});

    try {
        answer(DEAL);
        FAIL() << "no error";
    } catch (const brx::corvid::games::errors::GameEngineError& error) {
        EXPECT_STREQ(error.what(), "Not Implemented");
    }
    // The recorder follows only the agent's UPDATE here, so an empty log means the error came
    // before that announcement.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(views.empty());
}

// Compares against literal texts, so a changed constant value or toString() result shows up here.
TEST_F(GameViewTest, ViewNamesAndDescriptions) {
    EXPECT_EQ(ViewChangeServerCore::PRELOAD, "PRELOAD");
    EXPECT_EQ(ViewChangeServerCore::FREEGAMES, "FREEGAMES");
    EXPECT_EQ(ViewChangeServerCore::CONFIGS, "CONFIGS");
    EXPECT_EQ(ViewChangeServerCore::INTRO, "INTRO");
    EXPECT_EQ(ViewChangeServerCore::BASEGAME, "BASEGAME");
    EXPECT_EQ(ViewChangeServerCore().toString(),
              "[brx.corvid.games.logicblocks.publishers.ViewChangeServerCore]");
    EXPECT_EQ(GameStateAgent().toString(), "[brx.corvid.games.logicblocks.agents.GameStateAgent]");
    EXPECT_EQ(server->toString(), "[brx.corvid.games.logicblocks.publishers.ResponseServerCore]");
    EXPECT_EQ(data->toString(), "[brx.corvid.games.logicblocks.data.ResponseDataCore]");
}

}  // namespace
}  // namespace response_test
