/*
 * Feeds XML answers and jackpot broadcasts to a ResponseServerCore and checks what it publishes,
 * in which order, and what it asks of the host. recordAll() makes publications show up in log as
 * "PUBLISHER/SERVICE", so it has to run before the answer under test, while adHocCalls() tells
 * which broadcast registrations reached the host. An ordinary answer runs through its sections,
 * then PACKET, the DATA_RESPONSE notice and COMPLETE; a GetProgInfo answer stops far earlier. The
 * disposal tests put a TrappingHost in front of the local host to look inside the unregister call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Answers.hpp"
#include "ResponseFixture.hpp"
#include "TrappingHost.hpp"
#include "support/ErrorText.hpp"

namespace response_test {
namespace {

using Strings = std::vector<std::string>;
using test_support::errorText;

TEST_F(ResponseTest, RefreshAnswerPublishesEverySectionInOrder) {
    recordAll();
    answer(FULL_REFRESH);

    EXPECT_EQ(log, (Strings{"PUBLISHER_ON_RESPONSE/VERB", "PUBLISHER_ON_RESPONSE/PLAYER",
                            "PUBLISHER_ON_RESPONSE/FRAMEWORK", "PUBLISHER_ON_RESPONSE/FREEGAMES",
                            "PUBLISHER_ON_RESPONSE/PROGRESSIVE", "PUBLISHER_ON_RESPONSE/REFRESH",
                            "PUBLISHER_ON_RESPONSE/PACKET", "DATA_RESPONSE/ON_RESPONSE",
                            "PUBLISHER_ON_RESPONSE/COMPLETE"}));
}

TEST_F(ResponseTest, GameAnswerLeavesOutMissingSectionsButAlwaysSendsFreeGames) {
    recordAll();
    answer(DEAL);

    EXPECT_EQ(log, (Strings{"PUBLISHER_ON_RESPONSE/VERB", "PUBLISHER_ON_RESPONSE/PLAYER",
                            "PUBLISHER_ON_RESPONSE/FREEGAMES", "PUBLISHER_ON_RESPONSE/PACKET",
                            "DATA_RESPONSE/ON_RESPONSE", "PUBLISHER_ON_RESPONSE/COMPLETE"}));
}

TEST_F(ResponseTest, AnswerWithoutIdIsNeitherRefreshNorProgInfo) {
    recordAll();
    answer(R"(<Packet><Response><Framework state="2"/><Progressive/></Response></Packet>)");

    // Without an Id there is no VERB and no REFRESH, yet the sections that are present still go
    // out. FREEGAMES is published although this answer has no element for it.
    EXPECT_EQ(log, (Strings{"PUBLISHER_ON_RESPONSE/FRAMEWORK", "PUBLISHER_ON_RESPONSE/FREEGAMES",
                            "PUBLISHER_ON_RESPONSE/PROGRESSIVE", "PUBLISHER_ON_RESPONSE/PACKET",
                            "DATA_RESPONSE/ON_RESPONSE", "PUBLISHER_ON_RESPONSE/COMPLETE"}));
    EXPECT_EQ(adHocCalls(), Strings{});
}

TEST_F(ResponseTest, ProgInfoAnswerPublishesOnlyVerbAndProgressive) {
    recordAll();
    answer(PROG_INFO);
    EXPECT_EQ(log, (Strings{"PUBLISHER_ON_RESPONSE/VERB", "PUBLISHER_ON_RESPONSE/PROGRESSIVE"}));

    log.clear();
    // This answer has a Player but no Progressive: the Player is passed over because of the verb,
    // so nothing follows VERB.
    answer(R"(<Packet><Id verb="GetProgInfo"/><Response><Player balance="1"/></Response></Packet>)");
    EXPECT_EQ(log, (Strings{"PUBLISHER_ON_RESPONSE/VERB"}));
    EXPECT_EQ(adHocCalls(), Strings{});
}

TEST_F(ResponseTest, VerbsAreComparedExactly) {
    recordAll();
    // Differs from "Refresh" in case alone, which is enough to lose the REFRESH publication; the
    // verb itself is stored as it was written.
    answer(R"(<Packet><Id verb="refresh"/><Response/></Packet>)");

    EXPECT_EQ(std::count(log.begin(), log.end(), "PUBLISHER_ON_RESPONSE/REFRESH"), 0);
    EXPECT_EQ(data->id()->verb(), "refresh");
}

TEST_F(ResponseTest, SubscriberErrorEndsTheAnswer) {
    recordAll();
    PublicationRecorder failing(log);
    // The exception leaves through answer() unchanged. FREEGAMES is missing from the log too, so
    // this callback runs ahead of the recording one for the same service, and PROGRESSIVE, PACKET
    // and COMPLETE are never reached.
    Diplomat::subscribe(
        failing, [](TransportLayer&) { throw std::runtime_error("consumer broke"); },
        ResponseServerCore::PUBLISHER_NAME, ResponseServerCore::SERVICE_FREEGAMES, 5);

    EXPECT_EQ(errorText([&] { answer(FULL_REFRESH); }), "consumer broke");
    EXPECT_EQ(log, (Strings{"PUBLISHER_ON_RESPONSE/VERB", "PUBLISHER_ON_RESPONSE/PLAYER",
                            "PUBLISHER_ON_RESPONSE/FRAMEWORK"}));
}

TEST_F(ResponseTest, AnswerWithoutDocumentIsAnError) {
    recordAll();
    // The check comes before the first publication, so subscribers see nothing of a refused
    // answer.
    EXPECT_EQ(
        errorText([&] { deliver(platform::xml::Node{}); }),
        "[brx.corvid.games.logicblocks.publishers.ResponseServerCore] received an answer without a document");
    EXPECT_TRUE(log.empty());
}

TEST_F(ResponseTest, AnswerWhoseRootIsNotPacketIsAnError) {
    recordAll();
    // "Packet2" begins with "Packet", so a comparison by prefix would let it through.
    EXPECT_EQ(errorText([&] { answer(R"(<Packet2><Id verb="Refresh"/><Response/></Packet2>)"); }),
              "[brx.corvid.games.logicblocks.publishers.ResponseServerCore] received an answer whose root is "
              "<Packet2>, not <Packet>");
    EXPECT_TRUE(log.empty());
}

TEST_F(ResponseTest, PacketCarriesTheWholeAnswerForTheGame) {
    // Declared outside the callback so that the node can still be examined after answer() has
    // returned.
    platform::xml::Node packet;
    PublicationRecorder game(log);
    Diplomat::subscribe(
        game, [&](TransportLayer& record) { packet = record.dataAs<platform::xml::Node>(); },
        ResponseServerCore::PUBLISHER_NAME, ResponseServerCore::SERVICE_PACKET);
    answer(FULL_REFRESH);

    EXPECT_EQ(packet.name(), "Packet");
    EXPECT_EQ(packet.child("Response").child("Hands").attributeOr("dealer", ""), "3");
}

// Broadcast registration.

TEST_F(ResponseTest, RefreshWithoutProgressiveDataRegistersNothing) {
    answer(BARE_REFRESH);
    answer(BARE_REFRESH);
    EXPECT_EQ(adHocCalls(), Strings{});
    EXPECT_FALSE(server->progressiveRegistered());
}

TEST_F(ResponseTest, BroadcastsAreRegisteredOnceAtTheFirstRefreshAfterProgressiveData) {
    answer(BARE_REFRESH);
    // Brings the progressive data but does not register by itself; registration waits for the next
    // Refresh.
    answer(PROG_INFO);
    EXPECT_EQ(adHocCalls(), Strings{});

    answer(BARE_REFRESH);
    EXPECT_EQ(adHocCalls(), Strings{REGISTER});
    EXPECT_TRUE(hasHandler());

    // This refresh carries progressive data again, and still no second registration may follow.
    answer(FULL_REFRESH);
    answer(BARE_REFRESH);
    EXPECT_EQ(adHocCalls(), Strings{REGISTER});
}

TEST_F(ResponseTest, BroadcastPublishesAResetAndLeavesTheRecordAlone) {
    answer(FULL_REFRESH);
    // Taken before the broadcast, to compare with what the server and the data object hold
    // afterwards.
    const auto record = server->progressive();
    recordAll();

    // The text starts with a UTF-8 byte order mark, which has to be accepted ahead of the root
    // element.
    broadcast(
        "\xEF\xBB\xBF<Msg><Response><Progressive><AnotherWinnersJackpots>"
        R"(<AnotherWinnersJackpot gamePayId="101" jackpotAmount="123456" jackpotNumber="1"/>)"
        "</AnotherWinnersJackpots></Progressive></Response></Msg>");

    EXPECT_EQ(log, (Strings{"DATA_RESPONSE/PROGRESSIVE_RESET", "PUBLISHER_ON_RESPONSE/PROGRESSIVE_RESET"}));
    ASSERT_TRUE(data->progressiveReset());
    EXPECT_EQ(data->progressiveReset()->gamePayId(), 101);
    EXPECT_EQ(data->progressiveReset()->jackpotAmount(), 123456);
    EXPECT_EQ(data->progressiveReset()->jackpotNumber(), 1);
    EXPECT_EQ(server->progressive(), record);
    EXPECT_EQ(data->progressive(), record);
    // The broadcast's 123456 went into the reset alone; the record keeps its own amount, held as
    // text.
    EXPECT_EQ(record->jackpots().jackpot(0).jackpotAmount(), "1000.50");
}

TEST_F(ResponseTest, BroadcastWithoutWinnerResetsToZero) {
    answer(FULL_REFRESH);
    broadcast(R"(<Msg><Response><Progressive/></Response></Msg>)");

    // A broadcast without a winner still produces a reset, with zeros in its fields, rather than
    // none at all.
    ASSERT_TRUE(data->progressiveReset());
    EXPECT_EQ(data->progressiveReset()->gamePayId(), 0);
    EXPECT_EQ(data->progressiveReset()->jackpotAmount(), 0);
    EXPECT_EQ(data->progressiveReset()->jackpotNumber(), 0);
}

TEST_F(ResponseTest, MalformedBroadcastIsAClearError) {
    answer(FULL_REFRESH);
    const std::string text = errorText([&] { broadcast("<Msg><Response>"); });

    // rfind with position 0 finds the text only at the very start, so this is a "starts with"
    // test. What follows the prefix is left open and is printed on failure.
    EXPECT_EQ(text.rfind("[brx.corvid.games.logicblocks.publishers.ResponseServerCore] received a malformed "
                         "jackpot broadcast: ",
                         0),
              0u)
        << text;
    EXPECT_FALSE(data->progressiveReset());
}

// Disposal.

TEST_F(ResponseTest, DisposalUnregistersTheBroadcastBeforeLettingGoOfServices) {
    // Only a trap inside the host's call sees what the publisher still has at that moment.
    const auto trap = std::make_shared<TrappingHost>(host);
    // Set before the answer, because this refresh brings progressive data and so registers at
    // once.
    CorvidReference::setCorvid(trap);
    answer(FULL_REFRESH);
    // Turns true only if the trap runs while the service is still registered, so a missing
    // unregister call fails the test as well.
    bool servicesAtUnregister = false;
    trap->onUnregister = [&] { servicesAtUnregister = server->isService("PROGRESSIVE_RESET"); };

    Broker::instance().dispose();

    EXPECT_EQ(adHocCalls(), (Strings{REGISTER, UNREGISTER}));
    EXPECT_TRUE(servicesAtUnregister);
    EXPECT_FALSE(hasHandler());
    EXPECT_EQ(server->registeredServices(), 0);
}

TEST_F(ResponseTest, DisposalWithoutRegistrationLeavesTheHostAlone) {
    answer(BARE_REFRESH);
    server->dispose();

    EXPECT_EQ(adHocCalls(), Strings{});
    EXPECT_EQ(server->registeredServices(), 0);
}

TEST_F(ResponseTest, HostFailureOnUnregisterStillDisposesThePublisherOnce) {
    // The local host never fails a call; the trap makes this one fail.
    const auto trap = std::make_shared<TrappingHost>(host);
    CorvidReference::setCorvid(trap);
    // Data first, then a refresh: the shortest way to a registration, without which disposal would
    // not call the host.
    answer(PROG_INFO);
    answer(BARE_REFRESH);
    // The trap passes the call on before it throws, so UNREGISTER is recorded although the
    // publisher sees a failure.
    trap->failOnUnregister = true;

    EXPECT_NO_THROW(server->dispose());
    EXPECT_EQ(server->registeredServices(), 0);
    // The trap would still throw here; a single UNREGISTER in the list shows that the second
    // disposal does not call the host again.
    EXPECT_NO_THROW(server->dispose());
    EXPECT_EQ(adHocCalls(), (Strings{REGISTER, UNREGISTER}));
}

}  // namespace
}  // namespace response_test
