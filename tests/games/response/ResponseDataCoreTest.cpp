/*
 * Checks the object that gathers the sections of each answer into one record for the rest of the
 * game. The response server publishes the sections one by one, this object stores them, and it
 * then announces the whole answer with itself as the payload. The tests cover the order of storing
 * and announcing, what survives an answer that lacks a section, and the state before the first
 * answer and after disposal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Answers.hpp"
#include "ResponseFixture.hpp"

namespace response_test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(ResponseTest, EveryPropertyIsNoneBeforeTheFirstAnswer) {
    EXPECT_FALSE(data->id());
    EXPECT_FALSE(data->player());
    EXPECT_FALSE(data->framework());
    EXPECT_FALSE(data->freeGames());
    EXPECT_FALSE(data->progressive());
    EXPECT_FALSE(data->progressiveReset());
}

// Consumers of ON_RESPONSE read one consistent record of the whole answer.
TEST_F(ResponseTest, CompleteAnswerIsAnnouncedWithTheDataItself) {
    // Compared with data.get() below, which shows that subscribers get the live object and not a
    // copy. Its contents change with the next answer.
    ResponseDataCore* announced = nullptr;
    double balanceSeen = 0;
    PublicationRecorder conductor(log);
    Diplomat::subscribe(
        conductor,
        [&](TransportLayer& record) {
            announced = record.dataAs<ResponseDataCore::Payload>();
            balanceSeen = announced->player()->balance();
        },
        ResponseDataCore::PUBLISHER_NAME, ResponseDataCore::SERVICE_RESPONSE, 1000);
    answer(FULL_REFRESH);

    EXPECT_EQ(announced, data.get());
    EXPECT_DOUBLE_EQ(balanceSeen, 1050);
    EXPECT_EQ(data->id()->verb(), "Refresh");
    EXPECT_EQ(data->framework()->state(), 4);
    EXPECT_EQ(data->freeGames()->numberOf(), 1u);
    EXPECT_EQ(data->progressive(), server->progressive());
}

// Stored at 10000, before any other subscriber of the section hears of it.
TEST_F(ResponseTest, EachSectionIsStoredBeforeOtherConsumersHearOfIt) {
    // No answer here has a balance of -1, so this value remains only if the callback never ran.
    double balanceSeen = -1;
    PublicationRecorder consumer(log);
    Diplomat::subscribe(
        consumer, [&](TransportLayer&) { balanceSeen = data->player()->balance(); },
        ResponseServerCore::PUBLISHER_NAME, ResponseServerCore::SERVICE_PLAYER, 1000);
    answer(DEAL);

    EXPECT_DOUBLE_EQ(balanceSeen, 990);
}

// Player is replaced because DEAL carries one. The framework and progressive pointers stay the
// same objects, but free games fall from one offer to none, so an old offer cannot outlive the
// answer that made it.
TEST_F(ResponseTest, MissingSectionsKeepTheEarlierPacketsButFreeGamesAreReplaced) {
    answer(FULL_REFRESH);
    const auto framework = data->framework();
    const auto progressive = data->progressive();
    answer(DEAL);

    EXPECT_DOUBLE_EQ(data->player()->balance(), 990);
    EXPECT_EQ(data->framework(), framework);
    EXPECT_EQ(data->progressive(), progressive);
    EXPECT_EQ(data->freeGames()->numberOf(), 0u);
    EXPECT_EQ(data->id()->verb(), "Start");
}

// PROG_INFO carries a balance of 1 and a framework state, and neither is taken over: the balance
// stays 990 and the framework stays empty.
TEST_F(ResponseTest, ProgInfoUpdatesVerbAndProgressiveWithoutAnnouncement) {
    answer(DEAL);
    const auto freeGames = data->freeGames();
    // Starts after DEAL, whose own ON_RESPONSE would otherwise be counted below.
    recordAll();
    answer(PROG_INFO);

    EXPECT_EQ(data->id()->verb(), "GetProgInfo");
    EXPECT_EQ(data->progressive()->jackpots().gamePayIds(), "7");
    EXPECT_DOUBLE_EQ(data->player()->balance(), 990);
    EXPECT_FALSE(data->framework());
    EXPECT_EQ(data->freeGames(), freeGames);
    EXPECT_EQ(std::count(log.begin(), log.end(), "DATA_RESPONSE/ON_RESPONSE"), 0);
}

TEST_F(ResponseTest, AdHocIsRelayed) {
    recordAll();
    Diplomat::syndicate(*server, ResponseServerCore::SERVICE_ADHOC);

    // The relay comes first in the log because the data object passes the notice on while the
    // server's publication is still under way, before the recorder's turn at priority 0.
    EXPECT_EQ(log, (Strings{"DATA_RESPONSE/ADHOC", "PUBLISHER_ON_RESPONSE/ADHOC"}));
}

TEST_F(ResponseTest, DisposalDropsThePackets) {
    answer(FULL_REFRESH);
    data->dispose();

    EXPECT_FALSE(data->id());
    EXPECT_FALSE(data->player());
    EXPECT_FALSE(data->freeGames());
    EXPECT_FALSE(data->progressive());
    // Disposal also withdraws the object's services, not just its packets.
    EXPECT_EQ(data->registeredServices(), 0);
}

}  // namespace
}  // namespace response_test
