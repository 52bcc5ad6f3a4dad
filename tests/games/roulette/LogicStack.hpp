#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleInfo.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/logic/BetLayout.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/service/RequestAgent.hpp"
#include "games/roulette/service/ResponseServer.hpp"
#include "games/roulette/transportdata/BetData.hpp"
#include "games/roulette/transportdata/FeltControllerData.hpp"
#include "games/roulette/transportdata/ToastData.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"

namespace roulette_test {

namespace roulette = brx::corvid::games::roulette;
using Logic = roulette::logic::RouletteLogic;
using roulette::config::BetConfig;
using test_support::StandInPublisher;

// The url and the config attribute together give the first file the full module asks for,
// roulette/zerowheel_config.xml.
inline constexpr const char* GAME_SET =
    R"(<gameset url="roulette/" type="roulette"><art id="zw" mid="7" cid="9" config="zerowheel_config.xml"/></gameset>)";

// No module runs in LogicStack to set the chip sizes, so start hands these ten to BetConfig; the
// full module brings fourteen of its own.
inline const std::vector<std::int32_t> CHIPS = {100, 200, 500, 1000, 2000, 2500, 5000, 10000, 20000, 50000};

// A Refresh answer as the table writes it: the limits, a balance and a last bet given as wire text.
inline std::string refreshAnswer(std::uint64_t balance, const std::string& lastBet = "",
                                 std::uint32_t minBet = 100, std::uint32_t maxBet = 1000,
                                 const std::string& groups = "18,12,1,2,3,4,4,6,3",
                                 const std::string& winPos = "0") {
    // One zero for each of the 157 positions. The string is the default for lastBet and is always
    // used for winBetArea, so an answer built here never marks a winning area.
    std::string zeros;
    for (int i = 0; i < 157; ++i) {
        zeros += i ? ",0" : "0";
    }
    return "<Packet><Id verb=\"Refresh\"/><Response><Financial balance=\"" + std::to_string(balance) +
           "\" winAmt=\"0\" lastBet=\"" + (lastBet.empty() ? zeros : lastBet) + "\"/><Spin winPos=\"" +
           winPos + "\" winBetArea=\"" + zeros + "\"/><GameConfig minBet=\"" + std::to_string(minBet) +
           "\" minInc=\"100\" maxBet=\"" + std::to_string(maxBet) + "\" maxBetGroup=\"" + groups +
           "\"/></Response></Packet>";
}

// 157 stakes as wire text, zero but where given (by wire position).
inline std::string wireStakes(const std::vector<std::pair<int, std::int64_t>>& stakes) {
    // Positions index the vector directly and must lie in 0 to 156; a position given twice keeps
    // its last stake. {{2, 500}} becomes 0,0,500 followed by 154 more zeros.
    std::vector<std::int64_t> values(157, 0);
    for (const auto& [position, stake] : stakes) {
        values[static_cast<std::size_t>(position)] = stake;
    }
    std::string text;
    for (const std::int64_t value : values) {
        // A printed number is never empty text, so text is empty only before the first value and
        // no comma ends up at either end.
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

// Stand-ins for the four controllers the round logic waits for, with the services it listens to.
struct Controllers {
    // A slot is null when the broker already held a controller of that name. With the full module
    // running that is the wheel, which is why ModuleStack offers no shorthand for it.
    std::shared_ptr<StandInPublisher> felt, chips, console, wheel;

    // Stand-ins for the controllers the broker does not hold yet; one already registered (the
    // module's own) is left to itself and its slot stays empty.
    static Controllers registered() {
        // The module's own felt input, chip controller and console step aside: the tests drive the
        // round through stand-ins for them.
        for (const std::string_view name : {Logic::FELT_CONTROLLER, Logic::CHIP_CONTROLLER, Logic::CONSOLE_CONTROLLER}) {
            // Asking first lets the same call serve both cases: LogicStack, where nothing is
            // registered yet, and a started module, whose three controllers have to go before
            // standIn finds their names free.
            if (brx::corvid::games::framework::Diplomat::isPublisher(name)) {
                brx::corvid::games::framework::Broker::instance().unRegisterPublisher(name);
            }
        }
        // The values fill felt, chips, console and wheel by position, so this order must follow
        // the declaration of the members.
        return {standIn(Logic::FELT_CONTROLLER, {"READY", "PLACE_BET", "CLEAR_BET", "SERVICE_ZOOM_IN_START",
                                                 "SERVICE_ZOOM_OUT_COMPLETE"}),
                standIn(Logic::CHIP_CONTROLLER, {"READY", "WIN_ANIMATION_COMPLETE"}),
                standIn(Logic::CONSOLE_CONTROLLER, {"READY", "CHIP_SIZES_VALIDATED", "CONSOLE_CLEAR",
                                                    "CONSOLE_SPIN", "CONSOLE_REBET", "CHIP_SELECTOR_CHANGE"}),
                standIn(Logic::WHEEL_CONTROLLER,
                        {"READY", "SPIN_COMPLETE", "TRANSITION_IN_COMPLETE", "TRANSITION_OUT_COMPLETE"})};
    }
    void ready() const {
        for (auto* component : {felt.get(), chips.get(), console.get(), wheel.get()}) {
            if (component) {
                component->publish("READY");
            }
        }
    }

private:
    static std::shared_ptr<StandInPublisher> standIn(std::string_view name,
                                                     std::vector<std::string> services) {
        // The lookup throws for an unknown name, so the catch branch is the ordinary path for a
        // free name and the normal return means the name is taken.
        try {
            (void)brx::corvid::games::framework::Broker::instance().publisherByName(name);
            return nullptr;
        } catch (const std::exception&) {
            return StandInPublisher::registered(name, std::move(services));
        }
    }
};

// The round logic with the request sender and the answer parser on a local host, and stand-ins for
// the felt, chip, console and wheel controllers. Every publication of the logic is logged as
// "SERVICE" or "SERVICE=value".
class LogicStack : public ::testing::Test {
protected:
    void SetUp() override { start(sim::host::LocalHostSetup{}); }
    void TearDown() override { finish(); }

    void start(sim::host::LocalHostSetup setup) {
        using namespace brx::corvid::games::framework;
        // Must come first: a wheel controller left in the broker by an earlier test would make
        // Controllers::registered leave the wheel slot empty.
        ModuleTeardown::startAfresh();
        ModuleTeardown::resetTime();
        // Replaces any game set the caller put into the setup; the other settings pass through
        // unchanged.
        setup.gameSetXml = GAME_SET;
        host = sim::host::LocalHost::create(std::move(setup));
        CorvidReference::setCorvid(host);
        ModuleReference::setModuleInfo(
            std::make_shared<const ModuleInfo>(host->moduleInformation().gameSet()));
        BetConfig::setChipSizes(CHIPS);
        controllers = Controllers::registered();
        auto logicPublisher = std::make_shared<Logic>();
        // The shared pointer here is local, so after start returns it is the broker's registration
        // that keeps the logic alive.
        logic = logicPublisher.get();
        Broker::instance().registerPublisher(logicPublisher);
        Broker::instance().registerPublisher(std::make_shared<roulette::service::RequestAgent>());
        auto parser = std::make_shared<roulette::service::ResponseServer>();
        response = parser.get();
        Broker::instance().registerPublisher(parser);
        recorder.describe = describe;
        // Only these services reach the log. The notices sent by file are not among them, so
        // opening the gate records the logic's reactions and not the arrivals themselves.
        for (const std::string_view service :
             {Logic::SERVICE_COMPONENTS_READY, Logic::SERVICE_REFRESH, Logic::SERVICE_CHANGE_STATE,
              Logic::SERVICE_UPDATE_BALANCE, Logic::SERVICE_UPDATE_WIN, Logic::SERVICE_UPDATE_BET,
              Logic::SERVICE_ANIMATE_BET_CHIP, Logic::SERVICE_SHOW_TOAST_MESSAGE,
              Logic::SERVICE_CLEAR_CHIP_PILE, Logic::SERVICE_CLEAR_FELT, Logic::SERVICE_DRAW_CHIP_COLLECTION,
              Logic::SERVICE_START_WIN_ANIMATION, Logic::SERVICE_WHEEL_FADE_OUT_COMPLETE,
              Logic::SERVICE_START_SPIN, Logic::SERVICE_SPIN_PACKET_RECEIVED,
              Logic::SERVICE_REFRESH_PACKET_RECEIVED}) {
            recorder.follow(Logic::PUBLISHER_NAME, service);
        }
    }

    void finish() {
        // There is no host after an earlier finish, and then no log to check. The EXPECT lets the
        // clean-up below run even when a violation was logged.
        if (host) {
            EXPECT_EQ(host->log().violations(), std::vector<std::string>{});
        }
        // The framework was given this host in start, so it is taken down while the host still
        // exists.
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        BetConfig::dispose();
        host.reset();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
    }

    // The payload's type chooses the form, and a type not tried here leaves the bare service name.
    // A state of 3 gives SERVICE=3; a bet of 500 with chip 2 on type 1, id 4 gives SERVICE=1/4 500
    // chip 2 and then the tooltip in quotes.
    static std::string describe(const test_support::PublicationRecorder::TransportLayer& record) {
        std::string text(record.service());
        const auto& data = record.data();
        if (const auto* state = data.tryAs<std::int32_t>()) {
            text += "=" + std::to_string(*state);
        } else if (const auto* amount = data.tryAs<brx::corvid::games::dataTypes::Money>()) {
            text += "=" + amount->toString();
        } else if (const auto* bet = data.tryAs<roulette::transportdata::BetData>()) {
            text += "=" + std::to_string(bet->betTypeId) + "/" + std::to_string(bet->betId) + " " +
                    std::to_string(bet->betAmount) + " chip " + std::to_string(bet->selectedChipId) + " \"" +
                    bet->toolTipMessage + "\"";
        } else if (const auto* toast = data.tryAs<roulette::transportdata::ToastData>()) {
            text += "=\"" + toast->message + "\"";
        }
        return text;
    }

    void file(const std::string& id) {
        // Inside this method the name response means the file's answer and hides the fixture's
        // parser.
        auto response = std::make_shared<platform::host::FileResponse>();
        response->request.id = id;
        std::shared_ptr<const platform::host::FileResponse> arrival = response;
        test_support::PublicationRecorder::TransportLayer record{platform::lang::Any(arrival)};
        // Published in the logic's own name, so followers see an arrival although nothing was
        // loaded. Only the id is filled in.
        brx::corvid::games::framework::Diplomat::syndicate(*logic, Logic::SERVICE_FILE_RECIEVED, &record);
    }

    // Every component ready and the three files in: the gate opens and "Refresh" is sent.
    void openGate() {
        controllers.ready();
        for (const char* id : {"RealMoney", "Sounds", "Strings"}) {
            file(id);
        }
    }

    void answer(const std::string& xml) {
        // Goes straight to the parser's service and past the host's server, so a test can give an
        // answer without a matching request.
        test_support::PublicationRecorder::TransportLayer record{
            platform::lang::Any(platform::xml::Document::parse(xml).root())};
        brx::corvid::games::framework::Diplomat::syndicate(
            *response, roulette::service::ResponseServer::SERVICE_ON_DATA, &record);
    }

    // The gate opened and a Refresh answer handled; the log starts empty.
    void ready(std::uint64_t balance = 100000, const std::string& lastBet = "") {
        // The gate comes before the answer, as in a real start, and clearing the log afterwards
        // means a test's first take returns only what the test itself caused.
        openGate();
        answer(refreshAnswer(balance, lastBet));
        recorder.entries.clear();
    }

    void place(std::int32_t group, std::int32_t spot) {
        felt->publish("PLACE_BET", roulette::transportdata::FeltControllerData{group, spot});
    }
    void clear(std::int32_t group, std::int32_t spot) {
        felt->publish("CLEAR_BET", roulette::transportdata::FeltControllerData{group, spot});
    }
    void chip(std::int32_t value) { console->publish("CHIP_SELECTOR_CHANGE", value); }

    // Empties the log as it reads it, so each call returns what was published since the one
    // before.
    std::vector<std::string> take() { return std::exchange(recorder.entries, {}); }

    std::shared_ptr<sim::host::LocalHost> host;
    Controllers controllers;
    std::shared_ptr<StandInPublisher>& felt = controllers.felt;
    std::shared_ptr<StandInPublisher>& chips = controllers.chips;
    std::shared_ptr<StandInPublisher>& console = controllers.console;
    std::shared_ptr<StandInPublisher>& wheel = controllers.wheel;
    // Null until start; the objects belong to the broker's registrations, so neither pointer may
    // be used after finish.
    Logic* logic = nullptr;
    roulette::service::ResponseServer* response = nullptr;
    test_support::PublicationRecorder recorder;
};

}  // namespace roulette_test
