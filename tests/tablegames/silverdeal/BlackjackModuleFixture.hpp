#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "artpackages/ArtPackageClasses.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/utils/StringFormatting.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "sim/blackjack/BlackjackTableServer.hpp"
#include "sim/catalogue/GameCatalogue.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "support/ModuleTearDown.hpp"
#include "tablegames/silverdeal/agents/ConsoleAgent.hpp"
#include "tablegames/silverdeal/packets/SilverDealResponsePacketPublisher.hpp"
#include "tablegames/silverdeal/silverdeal.hpp"
#include "tablegames/silverdeal/table/buttons/BlackjackButton.hpp"

namespace silverdeal_test {

// The blackjack module from its own game folder (configuration, rulesets, strings, dialogs and the
// generated art), served by the local host, against the blackjack table. The host and the table share
// one storage, which outlives a restart. Every run must end without faults or violations.
class BlackjackModuleTest : public ::testing::Test {
protected:
    using ConsoleAgent = brx::corvid::tablegames::silverdeal::agents::ConsoleAgent;
    using Module = brx::corvid::tablegames::silverdeal::silverdeal;
    using TableServer = sim::blackjack::BlackjackTableServer;

    static constexpr std::uint64_t SEED = 7;
    static constexpr std::uint32_t HOST_BALANCE = 100000;

    static const sim::catalogue::GameEntry& entry() {
        return sim::catalogue::GameCatalogue::standard().find(Module::NAME);
    }
    static std::filesystem::path gameFolder() { return entry().gameFolder; }

    void SetUp() override {
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
        // The table draws its chips and crops into bitmaps, as on the handset.
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
        storage = std::make_shared<sim::host::MemoryStorage>();
        tableStore = std::make_shared<sim::host::MemoryStorage>();
        makeHost();
    }

    void TearDown() override {
        end();
        platform::display::NodeDrawer::install(nullptr);
    }

    // Against the blackjack table, or a server of the test's own.
    void makeHost(std::shared_ptr<sim::host::TableServer> server = nullptr) {
        if (!server) {
            TableServer::Settings settings;
            settings.seed = SEED;
            table = std::make_shared<TableServer>(tableStore, settings, storage);
            server = table;
        }
        sim::host::LocalHostSetup setup;
        setup.files = std::make_shared<sim::host::FolderFileSource>(gameFolder());
        setup.table = std::move(server);
        setup.storage = storage;
        setup.balance = HOST_BALANCE;
        setup.gameSetXml = entry().gameSetXml;
        if (customiseHost) {
            customiseHost(setup);
        }
        host = sim::host::LocalHost::create(std::move(setup));
        host->stage()->setStageSize(1280, 800);
        router = std::make_unique<platform::display::InputRouter>(*host->stage());
        injector = std::make_unique<platform::display::InputInjector>(*router);
        game = std::make_shared<Module>();
    }

    // Started and settled: every file in, the first answer shown, and the tutorial, which a new
    // player sees over the table, closed.
    void start() {
        brx::corvid::artpackages::registerArtPackageClasses();
        host->startModule(game);
        settle();
        if (const auto close = findNode(*host->stage(), "TutorialClose")) {
            tapNode(*close);
        }
    }

    static std::shared_ptr<platform::display::DisplayObject> findNode(
        platform::display::DisplayObjectContainer& in, std::string_view name) {
        for (int i = 0; i < in.numChildren(); ++i) {
            auto child = in.getChildAt(i);
            if (child->name() == name && child->visible()) {
                return child;
            }
            if (auto container =
                    std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child)) {
                if (auto found = findNode(*container, name)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    void tapNode(const platform::display::DisplayObject& node) {
        const auto bounds = node.getBounds(host->stage().get());
        injector->tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
        settle();
    }

    void settle() { host->pumpUntilIdle(1000); }

    // Stopped and torn down as a test's end does; a fresh host on the same storage may follow.
    void end() {
        injector.reset();
        router.reset();
        test_support::tearDownModule(host, game);
        table.reset();
    }

    void restart() {
        host->stopModule();
        end();
        makeHost();
        start();
    }

    std::shared_ptr<ConsoleAgent> console() const {
        return brx::corvid::games::framework::Diplomat::publisherByName<ConsoleAgent>(
            ConsoleAgent::PUBLISHER_NAME);
    }

    // A tap where the button's clip shows on the screen, as a player's finger would make it.
    void tap(std::string_view buttonId) {
        auto* button = console()->button(buttonId);
        ASSERT_NE(button, nullptr) << buttonId;
        tapNode(*button->target());
    }

    const brx::corvid::tablegames::silverdeal::packets::PacketDetails& model() const {
        using Reader = brx::corvid::tablegames::silverdeal::packets::SilverDealResponsePacketPublisher;
        return *brx::corvid::games::framework::Diplomat::publisherByName<Reader>(Reader::PUBLISHER_NAME)
                    ->details();
    }

    bool shown(std::string_view id) const { return console()->shown(id); }
    bool roundOver() const { return shown("btn_Deal") || shown("btn_Rebet"); }

    // What the rounds played so far have done.
    struct Played {
        int rounds = 0;
        int insuranceTaken = 0;
        int insuranceRefused = 0;
        int splits = 0;
        int doubles = 0;
        int hits = 0;
    };

    // Plays one round by taps from an idle console: insurance taken and refused in turn, every pair
    // split, a double now and then, hits below 12 and stands above. Each round ends with the host's
    // balance, the table's and the shown balance in agreement.
    void playRound(Played& played) {
        if (shown("btn_Rebet")) {
            tap("btn_Rebet");
        }
        ASSERT_TRUE(shown("btn_Deal")) << console()->shownButtons();
        tap("btn_Deal");
        for (int step = 0; step < 20 && !roundOver(); ++step) {
            const std::string before = console()->shownButtons();
            ASSERT_FALSE(host->status().busy()) << before;
            if (shown("btn_Ins")) {
                const bool take = (played.insuranceTaken + played.insuranceRefused) % 2 == 0;
                tap(take ? "btn_Ins" : "btn_InsNo");
                ++(take ? played.insuranceTaken : played.insuranceRefused);
            } else if (shown("btn_Split")) {
                tap("btn_Split");
                ++played.splits;
            } else if (shown("btn_Double") && played.rounds % 3 == 0) {
                tap("btn_Double");
                ++played.doubles;
            } else if (shown("btn_Hit") && handTotal() < 12) {
                tap("btn_Hit");
                ++played.hits;
            } else {
                ASSERT_TRUE(shown("btn_Stand")) << before;
                tap("btn_Stand");
            }
        }
        ASSERT_TRUE(roundOver()) << console()->shownButtons();
        ++played.rounds;
        expectBalancesAgree();
    }

    // The hand in play's total, soft totals counted low.
    std::int32_t handTotal() const {
        const auto& m = model();
        const std::int32_t code =
            m.rules_currentHandNumber() == 1 ? m.currentPlayerH2Score() : m.currentPlayerH1Score();
        return code >= 23 ? code - 11 : code + 1;
    }

    void expectBalancesAgree() const {
        EXPECT_EQ(static_cast<std::int64_t>(host->banking().balance()), table->state().balance);
        EXPECT_EQ(console()->balanceText(), credits(host->banking().balance()));
        EXPECT_FALSE(host->status().busy());
    }

    std::size_t requestsSent() const { return count("server.sendPacket"); }

    std::size_t count(std::string_view prefix) const {
        const auto& entries = host->log().entries();
        return static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(),
                          [prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }

    static std::string credits(double amount) {
        return brx::corvid::games::utils::StringFormatting::formatAsCredits(amount);
    }

    // A test's own changes to every host it makes (what the host offers the player, say).
    std::function<void(sim::host::LocalHostSetup&)> customiseHost;
    std::shared_ptr<sim::host::MemoryStorage> storage;
    // The table's own, out of the module's reach.
    std::shared_ptr<sim::host::MemoryStorage> tableStore;
    std::shared_ptr<TableServer> table;
    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<Module> game;
    std::unique_ptr<platform::display::InputRouter> router;
    std::unique_ptr<platform::display::InputInjector> injector;
};

}  // namespace silverdeal_test
