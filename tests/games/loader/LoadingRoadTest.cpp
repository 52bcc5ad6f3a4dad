/*
 * Runs the minimal game once from start to stop and checks what the host and the publications
 * recorded on the way. The recorder has to follow its pairs before the module starts, because the
 * loading publications come while the host is pumped. Facts that hold only at one moment, such as
 * the splash being on stage, are captured in its callback and checked afterwards. The host's log
 * then supplies the order of the requests and, once cleared, the order of the shutdown steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/data/types/TransViewReady.hpp"
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"
#include "support/MinimalGameFixture.hpp"
#include "support/PublicationRecorder.hpp"

namespace loader_road_test {
namespace {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::framework::server::TransportLayer;
using brx::corvid::games::logicblocks::data::types::TransViewReady;
using brx::corvid::games::logicblocks::publishers::NeoLoadServerCore;
using test_support::PublicationRecorder;

// Puts a comma before every part that follows some text, so {"A", "B"} gives "A,B" and an empty
// list gives "".
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) {
        text += (text.empty() ? "" : ",") + part;
    }
    return text;
}

// The minimal game from its demo scenario, whose configuration lists a splash package and a
// few XML files for the views "PRELOAD" and "BASEGAME", started by the local host.
class LoadingRoadTest : public test_support::MinimalGameFixture {
protected:
    std::vector<std::string> hostLog(std::string_view prefix) const {
        return host->log().entriesStartingWith(prefix);
    }
};

TEST_F(LoadingRoadTest, FromTheRulesetsToTheLastViewThenTheStopDisposesEverything) {
    PublicationRecorder seen;
    std::vector<std::string> views;
    bool dialogsStripped = false;
    bool splashShownWithPreload = false;
    // Called during the deliveries of the pairs followed below, so it captures by reference the
    // locals that the checks read later.
    seen.then = [&](TransportLayer& record) {
        const std::string pair = PublicationRecorder::pair(record);
        if (pair == "PUBLISHER_NEOLOADER/ON_VIEW_READY") {
            const auto& ready = record.dataAs<TransViewReady>();
            views.push_back(ready.view + "/" + ready.level + ": " + joined(ready.components));
            if (ready.view == "PRELOAD") {
                // Must be read during this publication: by the time the pump returns, the splash
                // has been taken off the stage again.
                splashShownWithPreload = StageReference::getLevel("Preloader")->numChildren() == 1;
            }
        } else if (pair == "PUBLISHER_NEOLOADER/ON_FILE_LOADED") {
            const auto& file = record.dataAs<NeoLoadServerCore::FileArrival>();
            if (file->request.id == "Dialogs") {
                // Both halves matter: the first alone would also hold for a document that had lost
                // all its content.
                dialogsStripped = file->xml.children("versionInformation").empty() &&
                                  file->xml.child("dialog").attributeOr("id", "") == "insufficientFunds";
            }
        }
    };
    seen.follow("PUBLISHER_ON_RESPONSE", "REFRESH");
    seen.follow("PUBLISHER_NEOLOADER", "ON_VIEW_READY");
    seen.follow("PUBLISHER_NEOLOADER", "ON_FILE_LOADED");
    seen.follow("PUBLISHER_NEOLOADER", "COMPLETE");
    seen.follow("AGENT_CONDUCTOR", "READY");

    host->startModule(game);
    host->pumpUntilIdle();

    // One file at a time: the chain, then the views' files in view order; "Strings", listed again
    // by "BASEGAME", is not asked for twice.
    EXPECT_EQ(hostLog("server.loadFile"),
              (std::vector<std::string>{
                  "server.loadFile id=defaultRuleset url=minimal/ruleset.xml content=xml",
                  "server.loadFile id=config url=minimal/config.xml content=xml",
                  "server.loadFile id=PreLoad url=minimal/splash/minimal_splash.art.xml content=package",
                  "server.loadFile id=Strings url=minimal/strings.xml content=xml",
                  "server.loadFile id=Dialogs url=minimal/dialogs.xml content=xml",
                  "server.loadFile id=Help url=minimal/help.xml content=xml",
              }));
    // Comparing the whole list also proves that the refresh was sent just once.
    EXPECT_EQ(hostLog("server.sendPacket"),
              std::vector<std::string>{"server.sendPacket verb=Refresh body=<Request/>"});
    EXPECT_EQ(views, (std::vector<std::string>{"PRELOAD/mustHave: AGENT_CONDUCTOR,PUBLISHER_VIEW_CHANGE",
                                               "BASEGAME/mustHave: AGENT_CORVID_SYSTEM",
                                               "BASEGAME/niceToHave: PUBLISHER_MINIMAL_GAME"}));
    // Finds the first of the three view publications, so the response has to precede all of them.
    // If the response never came, its search would give end() and the comparison would fail.
    const auto firstView =
        std::find(seen.entries.begin(), seen.entries.end(), "PUBLISHER_NEOLOADER/ON_VIEW_READY");
    EXPECT_LT(std::find(seen.entries.begin(), seen.entries.end(), "PUBLISHER_ON_RESPONSE/REFRESH"),
              firstView);
    // Six files are requested above but four arrivals are expected, as many as are asked for after
    // the ruleset and the configuration.
    EXPECT_EQ(std::count(seen.entries.begin(), seen.entries.end(), "PUBLISHER_NEOLOADER/ON_FILE_LOADED"), 4);
    EXPECT_EQ(seen.entries.back(), "PUBLISHER_NEOLOADER/COMPLETE");
    EXPECT_TRUE(dialogsStripped) << "the version record is gone, the rest is kept";
    EXPECT_TRUE(splashShownWithPreload);
    EXPECT_EQ(StageReference::getLevel("Preloader")->numChildren(), 0) << "the splash leaves with PRELOAD";

    // The conductor is ready once, and the system agent tells the host once.
    EXPECT_EQ(std::count(seen.entries.begin(), seen.entries.end(), "AGENT_CONDUCTOR/READY"), 1);
    EXPECT_EQ(hostLog("status.setInitialized"), std::vector<std::string>{"status.setInitialized value=true"});

    // Drops the loading entries, so that the positions compared below belong to the stop alone.
    host->log().clearEntries();
    host->stopModule();

    const auto& entries = host->log().entries();
    // A missing entry yields entries.size(), which is less than no other position, so each
    // comparison also fails when its left-hand step never happened. The last step stands only on
    // the right, and the check of the final entry covers it.
    const auto at = [&](std::string_view entry) {
        return std::find(entries.begin(), entries.end(), entry) - entries.begin();
    };
    EXPECT_LT(at("status.cancelExit"), at("preloader.setBackgroundAlpha alpha=1"));
    EXPECT_LT(at("preloader.setBackgroundAlpha alpha=1"), at("status.setCleanedUp value=true"));
    EXPECT_LT(at("status.setCleanedUp value=true"), at("module DEVICEGAME_MODULE_CLEANEDUP"));
    // Has to abort the test rather than just record a failure, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back(), "module DEVICEGAME_MODULE_CLEANEDUP");
    EXPECT_TRUE(host->moduleCleanedUp());
    EXPECT_TRUE(Broker::instance().publisherMap().empty());
}

}  // namespace
}  // namespace loader_road_test
