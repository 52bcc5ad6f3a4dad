/*
 * Runs the option display server against a simulated host and real page art, then checks what it
 * stores, announces, logs and shows. A Player describes the host and is turned into its setup
 * before the base fixture is built, so derived fixtures vary the player through their
 * constructors. A test then calls start(), which registers the server and the pages, signals the
 * conductor and the view, publishes the configuration and turns to the options page. From there
 * the tests tap or drag nodes and read the effects from the host's storage and log, the art's
 * frames and the recorded updates. Starting again within one test needs both publishers
 * unregistered first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PagesFixture.hpp"
#include "games/dataTypes/TransOptionsData.hpp"
#include "games/logicblocks/data/ResponseDataCore.hpp"
#include "games/logicblocks/data/types/ProgressivePacket.hpp"
#include "games/logicblocks/publishers/OptionDisplayServer.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "platform/display/TextField.hpp"
#include "platform/host/PlayerEvent.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/SqliteStorage.hpp"
#include "support/ErrorText.hpp"
#include "support/TempFolder.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::dataTypes::TransOptionsData;
using brx::corvid::games::logicblocks::publishers::OptionDisplayServer;
using platform::host::UserType;

// Reads and parses the file anew on each call. A file that cannot be opened gives an empty text,
// which goes to the parser like any other.
platform::xml::Node fixtureConfig() {
    std::ifstream file(uikitFolder() / "options_config.xml");
    // The extra parentheses round the first iterator keep this from being read as the declaration
    // of a function.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return platform::xml::Document::parse(text).root();
}

// What the simulated host is to know of its player, settled before the host exists. The defaults
// are a practice player who may play for real, has a responsible-gaming address and starts with
// empty storage.
struct Player {
    UserType type = UserType::PRACTICE;
    bool playForReal = true;
    // An empty optional means a host without casino settings, which is a different case from
    // settings that lack the ResponsibleGaming key. The tests cover both.
    std::optional<platform::host::ICasinoSettings::Information> casino =
        platform::host::ICasinoSettings::Information{{"ResponsibleGaming", "https://help.example/play-safe"}};
    // The initializer runs for each Player, so two tests do not share stored options unless a
    // fixture hands them a common store.
    std::shared_ptr<sim::host::Storage> storage = std::make_shared<sim::host::MemoryStorage>();
};

class OptionDisplayServerTest : public PagesTest {
protected:
    // Static because it runs in the constructor's initializer list, before the base fixture and
    // its host exist. The player's own fields are set last, over whatever the agent and pages
    // setups chose.
    static sim::host::LocalHostSetup playerSetup(const Player& player) {
        auto setup = pagesSetup(agentSetup("blackjack", player.playForReal));
        setup.userType = player.type;
        setup.casinoInformation = player.casino;
        setup.storage = player.storage;
        return setup;
    }

    // The default argument lets a plain TEST_F build the fixture without a player. The recorder
    // follows the topic here, before a test registers the server, so the update sent at start-up
    // is counted too: a test that has tapped nothing expects one entry.
    explicit OptionDisplayServerTest(const Player& player = {}) : PagesTest(playerSetup(player)) {
        updates.follow("DEVICE_OPTION_SERVER", "UPDATE");
    }

    // The pages and the options page from the configuration fixture (or the options given), with
    // the options page on view.
    void start(std::optional<std::string> optionsSection = std::nullopt) {
        // This local hides the fixture member of the same name, which publishSection reaches
        // through this.
        const auto config = fixtureConfig();
        options = registered<OptionDisplayServer>();
        pages = registered<PageServerCore>();
        conductorReady();
        viewReady({"PUBLISHER_DEVICE_PAGE", "DEVICE_OPTION_SERVER"});
        publishSection("PAGES", config);
        if (optionsSection) {
            section("OPTIONS", *optionsSection);
        } else {
            publishSection("OPTIONS", config);
        }
        // The page is turned only once the server is ready, and the clock then runs on so that
        // later taps meet a page at rest.
        if (options->isReady()) {
            pages->setPageNumber(1);
            advance(600);
        }
    }
    void publishSection(const char* service, const platform::xml::Node& config) {
        // Comparing with a std::string compares the text; two char pointers would compare
        // addresses. A service other than PAGES takes the options elements.
        const std::string element = service == std::string("PAGES") ? "devicePages" : "options";
        this->config->publish(service, Section(config.children(element)));
    }

    // Taps the point (20, 20) in the node's own coordinates, converted to the stage's, so the node
    // has to cover that point for the tap to reach it.
    void tapOn(const platform::display::DisplayObject& node) { input().tap(node.localToGlobal({20, 20})); }
    // Reads the fixture's own host, even while a test has another one set as the current host. An
    // option that was never written reads as an empty string.
    std::string stored(std::string_view key) const { return host->storage().loadData("game7", key); }
    TransOptionsData lastUpdate() const { return updates.lastPayload().as<TransOptionsData>("UPDATE"); }
    // Asks for four fixed names, so the result follows this list's order and not the order on the
    // page, and a button of another name would not appear in it. The expected lists in ButtonsCase
    // must keep the same order.
    std::vector<std::string> buttonNames() const {
        std::vector<std::string> names;
        for (const char* name : {"realplay", "banking", "back", "help"}) {
            if (options->button(name)) {
                names.emplace_back(name);
            }
        }
        return names;
    }

    // The test shares ownership of both publishers, so they outlive their removal from the broker
    // until start() replaces them or the test ends.
    std::shared_ptr<OptionDisplayServer> options;
    std::shared_ptr<PageServerCore> pages;
    test_support::PublicationRecorder updates;
};

// The pages come last on purpose: conductor, section and view are all in place and the server must
// still report not ready. Becoming ready then announces the options exactly once.
TEST_F(OptionDisplayServerTest, WaitsForTheConductorTheSectionTheViewAndThePages) {
    options = registered<OptionDisplayServer>();
    conductorReady();
    publishSection("OPTIONS", fixtureConfig());
    viewReady({"DEVICE_OPTION_SERVER"});
    EXPECT_FALSE(options->isReady());
    pages = startPages(R"(<devicePages duration="0.5"><page name="OptionsPage" page="1"/></devicePages>)");
    EXPECT_TRUE(options->isReady());
    EXPECT_EQ(updates.entries.size(), 1U);
}

TEST_F(OptionDisplayServerTest, ThePageHoldsArtThenCheckBoxesThenButtonsPlacedFromTheCanvasCentre) {
    start();
    const auto& page = *options->page();
    EXPECT_EQ(page.name(), "OptionsPage");
    // The page's own art first, then two pieces of art, three boxes and four buttons.
    ASSERT_EQ(page.numChildren(), 1 + 2 + 3 + 4);
    // Index 0 is the page's own art, so the server's children start at 1: art at 1 and 2, boxes at
    // 3 to 5, buttons at 6 to 9. The checks look at the first of each group.
    EXPECT_EQ(page.getChildAt(1), options->art()[0]);
    EXPECT_EQ(page.getChildAt(3), options->checkBox("switchOffAllSounds")->art());
    EXPECT_EQ(page.getChildAt(6), options->button("realplay")->target());
    // (640, 400) is the page's origin.
    EXPECT_DOUBLE_EQ(options->art()[0]->x(), 0);
    EXPECT_DOUBLE_EQ(options->art()[0]->y(), 0);
    // Positions are relative to the origin, so (60, -140) is (700, 260) on the canvas, and the
    // back button's (-40, 100) is (600, 500).
    EXPECT_DOUBLE_EQ(options->checkBox("switchOffBgSounds")->art()->x(), 60);
    EXPECT_DOUBLE_EQ(options->checkBox("switchOffBgSounds")->art()->y(), -140);
    EXPECT_DOUBLE_EQ(options->button("back")->target()->x(), -40);
    EXPECT_DOUBLE_EQ(options->button("back")->target()->y(), 100);
}

TEST_F(OptionDisplayServerTest, LabelsAreTranslatedAndTheUnderlinedArtIsUnderlined) {
    start();
    EXPECT_EQ(options->button("realplay")->text(), "Deal");
    // Finds the text field named label in the art itself or, with a child name, one level down in
    // that child. The shared pointer inner keeps the child alive while the raw pointer holder is
    // in use.
    const auto field = [](const platform::display::DisplayObjectContainer& art, std::string_view child = {}) {
        const auto* holder = &art;
        std::shared_ptr<platform::display::DisplayObjectContainer> inner;
        if (!child.empty()) {
            inner = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                art.getChildByName(child));
            holder = inner.get();
        }
        return std::dynamic_pointer_cast<platform::display::TextField>(holder->getChildByName("label"));
    };
    const auto& logo = *options->art()[0];
    EXPECT_EQ(field(logo, "title")->text(), "Pocket Parlour");
    // The underline attribute counts by its presence, whatever its value.
    EXPECT_EQ(field(logo)->getTextFormat().underline, true);
    // Replacing the text shows that the underline belongs to the field and not just to the
    // characters it held at the start.
    field(logo)->setText("later");
    EXPECT_EQ(field(logo)->getTextFormat().underline, true) << "for text set later too";
    // The responsible-gaming art has no underline attribute.
    EXPECT_NE(field(*options->art()[1], "txt_ResponsibleGaming")->getTextFormat().underline, true);
    // A check box's label is written again on every frame it shows.
    const auto box = options->checkBox("switchOffAllSounds");
    EXPECT_EQ(field(*box->art(), "caption")->text(), "All sounds off");
    // The tap moves the box to another frame, where the caption has to appear translated again.
    tapOn(*box->art());
    EXPECT_EQ(box->art()->currentFrameLabel(), "Active");
    EXPECT_EQ(field(*box->art(), "caption")->text(), "All sounds off");
}

TEST_F(OptionDisplayServerTest, ArtWithoutALabelOfItsOwnHasItsResponsibleGamingTextUnderlined) {
    // The order is the reverse of the fixture configuration's: here the responsible-gaming art is
    // at index 0 and the logo at 1. Only the first has the underline attribute, and its empty
    // value still counts.
    start(
        R"(<options page="OptionsPage"><asset name="ResponsibleGaming" underline=""/><asset name="Logo"/></options>)");
    const auto text = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        options->art()[0]->getChildByName("txt_ResponsibleGaming"));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::display::TextField>(text->getChildByName("label"))
                  ->getTextFormat()
                  .underline,
              true);
    EXPECT_NE(
        std::dynamic_pointer_cast<platform::display::TextField>(options->art()[1]->getChildByName("label"))
            ->getTextFormat()
            .underline,
        true);
}

// Covers both directions of a tap: one box goes from false to true, the other from true to false,
// and storage, frame and payload have to agree each time.
TEST_F(OptionDisplayServerTest, TheFirstRunStoresEachDefaultAndATapStoresAndReportsTheChange) {
    start();
    EXPECT_EQ(stored("switchOffAllSounds"), "false");
    EXPECT_EQ(stored("switchOffBgSounds"), "true");
    EXPECT_EQ(stored("gestures"), "true");
    const auto all = options->checkBox("switchOffAllSounds");
    const auto bg = options->checkBox("switchOffBgSounds");
    EXPECT_EQ(all->art()->currentFrameLabel(), "Inactive");
    // Checked, with the frames swapped.
    EXPECT_EQ(bg->art()->currentFrameLabel(), "Inactive");
    // Storing three defaults leads to one update, not one for each box.
    ASSERT_EQ(updates.entries.size(), 1U);
    EXPECT_FALSE(lastUpdate().switchOffAllSounds());
    EXPECT_TRUE(lastUpdate().switchOffBgSounds());

    tapOn(*all->art());
    EXPECT_EQ(stored("switchOffAllSounds"), "true");
    EXPECT_EQ(all->art()->currentFrameLabel(), "Active");
    ASSERT_EQ(updates.entries.size(), 2U);
    EXPECT_TRUE(lastUpdate().switchOffAllSounds());
    tapOn(*bg->art());
    EXPECT_EQ(stored("switchOffBgSounds"), "false");
    // For this box Active is the unchecked frame, so the label alone does not tell whether an
    // option is on.
    EXPECT_EQ(bg->art()->currentFrameLabel(), "Active");
    EXPECT_FALSE(lastUpdate().switchOffBgSounds());
    // An option of another name is stored and announced, but is no part of the payload.
    tapOn(*options->checkBox("gestures")->art());
    EXPECT_EQ(stored("gestures"), "false");
    // One update from the start and one for each of the three taps, the last of them for an option
    // the payload does not carry.
    EXPECT_EQ(updates.entries.size(), 4U);
}

// The mute has to be set before start(), because the server takes it into account while it builds
// the boxes.
TEST_F(OptionDisplayServerTest, WithTheHostMutedTheAllSoundsBoxIsCheckedAndNothingIsWritten) {
    host->sounds().setMute(true);
    start();
    EXPECT_TRUE(options->switchOffAllSounds());
    // The empty string shows that the forced state was not saved, so the player's stored choice is
    // not overwritten by a muted host.
    EXPECT_EQ(stored("switchOffAllSounds"), "");
    EXPECT_TRUE(lastUpdate().switchOffAllSounds());
    EXPECT_FALSE(options->switchOffWinSounds()) << "no such box";
}

// Each run is a host of its own over one SQLite file.
class StoredOptionsTest : public OptionDisplayServerTest {
protected:
    // Each call of sqlitePlayer() opens a new storage object on the same file, so what a second
    // host reads has to come from the file and not from shared memory.
    StoredOptionsTest() : OptionDisplayServerTest(sqlitePlayer()) {}
    static Player sqlitePlayer() {
        Player player;
        player.storage = std::make_shared<sim::host::SqliteStorage>(folder().path() / "store.db");
        return player;
    }
    // A function-local static, because the path is needed while the base class is still being
    // constructed, when this fixture has no members yet. The folder lasts as long as the process,
    // so another test of this class run in it would find the options left by the first.
    static test_support::TempFolder& folder() {
        static test_support::TempFolder shared;
        return shared;
    }
};

// The first run flips both boxes away from their defaults, false to true and true to false. A
// second run that fell back to the defaults would therefore fail both checks.
TEST_F(StoredOptionsTest, TheBoxesReadTheirStateBackInASecondRun) {
    start();
    tapOn(*options->checkBox("switchOffAllSounds")->art());
    tapOn(*options->checkBox("switchOffBgSounds")->art());
    // Both names have to be free before start() registers a new server and new pages under them.
    brx::corvid::games::framework::Broker::instance().unRegisterPublisher("DEVICE_OPTION_SERVER");
    brx::corvid::games::framework::Broker::instance().unRegisterPublisher("PUBLISHER_DEVICE_PAGE");

    auto second = sim::host::LocalHost::create(playerSetup(sqlitePlayer()));
    // The new host must be the current one, with its page art loaded, before start() builds the
    // boxes from it.
    brx::corvid::games::framework::CorvidReference::setCorvid(second);
    loadPagesArt(*second);
    start();
    EXPECT_TRUE(options->switchOffAllSounds());
    EXPECT_FALSE(options->switchOffBgSounds());
    EXPECT_EQ(options->checkBox("switchOffBgSounds")->art()->currentFrameLabel(), "Active");
    // The fixture's host becomes the current one again before the local second host goes out of
    // scope.
    brx::corvid::games::framework::CorvidReference::setCorvid(host);
}

// The name becomes the test's suffix, and buttons lists the expected names in the order
// buttonNames() asks for them.
struct ButtonsCase {
    const char* name;
    UserType type;
    bool playForReal;
    std::vector<std::string> buttons;
};

class ButtonsTest : public OptionDisplayServerTest, public ::testing::WithParamInterface<ButtonsCase> {
protected:
    // The parameter can already be read here, since GoogleTest sets it before it constructs the
    // fixture.
    ButtonsTest() : OptionDisplayServerTest(player()) {}
    static Player player() {
        Player player;
        player.type = GetParam().type;
        player.playForReal = GetParam().playForReal;
        return player;
    }
};

TEST_P(ButtonsTest, ThePlayerAndTheHostDecideWhichButtonsExist) {
    start();
    EXPECT_EQ(buttonNames(), GetParam().buttons);
}

// Between them the rows separate the conditions: realplay needs a practice player and a host that
// allows play for real, help needs only the practice player, and banking and back are there in all
// three.
INSTANTIATE_TEST_SUITE_P(
    Players, ButtonsTest,
    ::testing::Values(
        ButtonsCase{"RealPlayer", UserType::REAL, true, {"banking", "back"}},
        ButtonsCase{"PracticePlayer", UserType::PRACTICE, true, {"realplay", "banking", "back", "help"}},
        ButtonsCase{"PracticeWithoutPlayForReal", UserType::PRACTICE, false, {"banking", "back", "help"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionDisplayServerTest, EachButtonTellsTheHost) {
    int toReal = 0;
    host->session().addEventListener(platform::host::PlayerEvent::PRACTICE_TO_REAL,
                                     [&](platform::events::Event&) { ++toReal; });
    start();
    // Drops what the start itself logged, so the entries compared below come from the taps.
    host->log().clearEntries();
    tapOn(*options->button("realplay")->target());
    EXPECT_EQ(toReal, 1);
    tapOn(*options->button("banking")->target());
    tapOn(*options->button("help")->target());
    tapOn(*options->button("back")->target());
    EXPECT_EQ(host->log().entriesStartingWith("banking.launch"), std::vector<std::string>{"banking.launch"});
    EXPECT_EQ(host->log().entriesStartingWith("status.exit"), std::vector<std::string>{"status.exit"});
}

// Checks the three kinds of control in turn, a button, a check box and the link in the art, first
// during drags and then with plain taps that must work again.
TEST_F(OptionDisplayServerTest, WhileThePagesAreDraggedNoControlResponds) {
    int toReal = 0;
    host->session().addEventListener(platform::host::PlayerEvent::PRACTICE_TO_REAL,
                                     [&](platform::events::Event&) { ++toReal; });
    start();
    // A short drag that starts and ends on a control: the page snaps back, and the release there
    // would be a click.
    const auto dragOver = [this](const platform::display::DisplayObject& node) {
        // The press goes 40 to the right and back to the same point before the release, so the
        // release lands on the control that was pressed.
        const auto at = node.localToGlobal({20, 20});
        input().press(at);
        input().move({at.x + 40, at.y});
        EXPECT_FALSE(options->button("banking")->enabled()) << "disabled while dragged";
        input().move(at);
        input().release(at);
    };
    std::shared_ptr<platform::display::DisplayObjectContainer> link;
    // The link is looked up by name, so the test does not depend on its place among the art.
    for (const auto& art : options->art()) {
        if (art->name() == "ResponsibleGaming") {
            link = art;
        }
    }
    ASSERT_NE(link, nullptr);
    dragOver(*options->button("realplay")->target());
    dragOver(*options->checkBox("switchOffAllSounds")->art());
    dragOver(*link);
    EXPECT_EQ(toReal, 0);
    EXPECT_EQ(stored("switchOffAllSounds"), "false");
    // The one update is from the start; none of the drags added another.
    EXPECT_EQ(updates.entries.size(), 1U);
    EXPECT_TRUE(host->log().entriesStartingWith("host.openInBrowser").empty()) << "the link is dead too";
    // The controls come back only after the drag has run out, so the clock has to move before the
    // taps below can work.
    advance(600);
    // The drag's end gives them back.
    tapOn(*options->button("realplay")->target());
    tapOn(*options->checkBox("switchOffAllSounds")->art());
    tapOn(*link);
    EXPECT_EQ(toReal, 1);
    EXPECT_EQ(stored("switchOffAllSounds"), "true");
    EXPECT_EQ(host->log().entriesStartingWith("host.openInBrowser").size(), 1U);
}

// The exit gesture ends a touch without the usual page change, so this checks that the controls
// are not left disabled after it. The exit is logged at once, while the buttons return only when
// the clock next advances.
TEST_F(OptionDisplayServerTest, AfterTheExitGestureTheControlsRespondAgain) {
    start();
    pages->setPageNumber(0);
    advance(600);
    drag(600, 100, 700, 500);
    EXPECT_EQ(host->log().entriesStartingWith("status.exit"), std::vector<std::string>{"status.exit"});
    EXPECT_FALSE(options->button("banking")->enabled()) << "until the touch has been handled";
    advance(10);
    for (const char* name : {"realplay", "banking", "back"}) {
        EXPECT_TRUE(options->button(name)->enabled()) << name;
    }
    EXPECT_TRUE(options->checkBox("gestures")->acceptsClicks());
}

// The real conductor, whose response data holds the server's progressive jackpots.
class JackpotOptionsTest : public OptionDisplayServerTest {
protected:
    using Conductor = brx::corvid::games::logicblocks::agents::ConductorAgentCore;
    using Progressive = brx::corvid::games::logicblocks::publishers::ResponseServerCore::Progressive;

    JackpotOptionsTest() {
        auto& broker = brx::corvid::games::framework::Broker::instance();
        broker.unRegisterPublisher("AGENT_CONDUCTOR");
        realConductor = registered<Conductor>();
        registered<brx::corvid::games::logicblocks::data::ResponseDataCore>();
        for (const char* name : {"DATA_OPTIONS", "PUBLISHER_VIEW_CHANGE", "DATA_SETTINGS"}) {
            test_support::StandInPublisher::registered(name);
        }
        responses = test_support::StandInPublisher::registered("PUBLISHER_ON_RESPONSE", {"PROGRESSIVE"});
        test_support::StandInPublisher::registered("AGENT_ENGINE_REGISTERED", {"ENGINE_REGISTERED"})
            ->publish("ENGINE_REGISTERED");
    }

    void jackpotPlayable(int userCanPlay) {
        auto packet =
            std::make_shared<brx::corvid::games::logicblocks::data::types::ProgressivePacket>("0", "0", 1, 0);
        packet->jackpots().addJackpot(0, {1, 1, 100, "5000", "1000", userCanPlay});
        responses->publish("PROGRESSIVE", Progressive(packet));
    }
    // The options page's start with this conductor.
    void startWithConductor() {
        // Follows start(), except that the real conductor is told the system is ready and the page
        // is turned without asking whether the server is ready.
        options = registered<OptionDisplayServer>();
        pages = registered<PageServerCore>();
        realConductor->systemReady();
        viewReady({"PUBLISHER_DEVICE_PAGE", "DEVICE_OPTION_SERVER"});
        publishSection("PAGES", fixtureConfig());
        publishSection("OPTIONS", fixtureConfig());
        pages->setPageNumber(1);
        advance(600);
    }
    // The wait after the swipe lets the drag end, which is when the controls are given back.
    void dragAcross() {
        swipe(-100);
        advance(600);
    }

    std::shared_ptr<Conductor> realConductor;
    std::shared_ptr<test_support::StandInPublisher> responses;
};

// The jackpot's state takes effect on the boxes when a drag ends, not at the start: they accept
// clicks at first although canDo() is already false. That is why a second drag follows the change
// to 1 before the box is checked again. Buttons are not held back by it.
TEST_F(JackpotOptionsTest, WhileTheJackpotCannotBePlayedTheBoxesStayDeadAfterADrag) {
    jackpotPlayable(0);
    startWithConductor();
    const auto box = options->checkBox("gestures");
    EXPECT_TRUE(box->acceptsClicks()) << "until the first drag";
    EXPECT_FALSE(options->canDo());
    dragAcross();
    EXPECT_FALSE(box->acceptsClicks());
    EXPECT_TRUE(options->button("banking")->enabled());
    jackpotPlayable(1);
    dragAcross();
    EXPECT_TRUE(box->acceptsClicks());
}

// An absent optional leaves the key out of the settings, while an empty string puts it in without
// a value. Visible and linked are separate because a refused address still shows its art, only
// without a working link.
struct AddressCase {
    const char* name;
    std::optional<std::string> address;
    bool visible;
    bool linked;
};

class ResponsibleGamingTest : public OptionDisplayServerTest,
                              public ::testing::WithParamInterface<AddressCase> {
protected:
    ResponsibleGamingTest() : OptionDisplayServerTest(player()) {}
    static Player player() {
        Player player;
        // The unrelated key keeps the settings themselves present, so the case without an address
        // tests the absent key and not absent settings.
        player.casino = platform::host::ICasinoSettings::Information{{"Other", "x"}};
        if (GetParam().address) {
            (*player.casino)["ResponsibleGaming"] = *GetParam().address;
        }
        return player;
    }
    // Picks the collected lines that start with the warn level, and builds the list anew on each
    // call, so it reflects the log at that moment.
    std::vector<std::string> warnings() const {
        std::vector<std::string> found;
        for (const auto& line : logLines.lines) {
            if (line.starts_with("warn ")) {
                found.push_back(line);
            }
        }
        return found;
    }

    LogLines logLines;
};

TEST_P(ResponsibleGamingTest, OnlyAnAbsoluteWebAddressIsOpenedAndARefusalKeepsTheAddressOutOfTheLog) {
    const auto& rg = GetParam();
    start();
    // In the fixture configuration the responsible-gaming art comes second, after the logo.
    const auto art = options->art()[1];
    EXPECT_EQ(art->visible(), rg.visible);
    // The tap is made in the hidden cases too, where it must open nothing.
    tapOn(*art);
    const auto opened = host->log().entriesStartingWith("host.openInBrowser");
    if (rg.linked) {
        EXPECT_EQ(opened, std::vector<std::string>{"host.openInBrowser address=" + *rg.address});
        // GoogleTest evaluates the streamed part only when the check fails, so the first warning
        // is read only if there is one.
        EXPECT_TRUE(warnings().empty()) << warnings()[0];
    } else {
        EXPECT_TRUE(opened.empty());
    }
    // The address is dereferenced only for visible art, which leaves out the case that has none. A
    // refused one must give exactly one warning, and that text must not contain the address.
    if (rg.visible && !rg.linked) {
        ASSERT_EQ(warnings().size(), 1U);
        EXPECT_EQ(warnings()[0].find(*rg.address), std::string::npos) << warnings()[0];
    }
}

// The scheme is matched whatever its case, so the address in capitals is linked. The NoHost row
// has a valid scheme but nothing between the second and third slash, so its art shows, the tap
// opens nothing and one warning is logged.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ResponsibleGamingTest,
    ::testing::Values(AddressCase{"Https", "https://help.example/play-safe?from=game", true, true},
                      AddressCase{"HttpInCapitals", "HTTP://help.example", true, true},
                      AddressCase{"Script", "javascript:alert(1)", true, false},
                      AddressCase{"LocalFile", "file:///etc/passwd", true, false},
                      AddressCase{"Relative", "/play-safe", true, false},
                      AddressCase{"NoHost", "https:///play-safe", true, false},
                      AddressCase{"WhiteSpace", "https://help.example/a b", true, false},
                      AddressCase{"ControlCharacter", "https://help.example/\n", true, false},
                      AddressCase{"Empty", "", false, false},
                      AddressCase{"Missing", std::nullopt, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

class NoCasinoSettingsTest : public OptionDisplayServerTest {
protected:
    NoCasinoSettingsTest() : OptionDisplayServerTest(player()) {}
    static Player player() {
        Player player;
        // Removes the settings as a whole, where the Missing row above removes just the key.
        player.casino = std::nullopt;
        return player;
    }
};

TEST_F(NoCasinoSettingsTest, WithoutCasinoSettingsTheResponsibleGamingArtIsHidden) {
    start();
    EXPECT_FALSE(options->art()[1]->visible());
}

TEST_F(OptionDisplayServerTest, BadElementsAreRefusedWithClearErrors) {
    struct Case {
        const char* options;
        const char* error;
    };
    // Each round makes a complete start with one faulty section, and the expected text need only
    // be part of the message.
    for (const auto& bad : {
             Case{R"(<options page="OptionsPage"><option name="x" x="0" y="0" cache="x"/></options>)",
                  "[brx.corvid.games.logicblocks.publishers.OptionDisplayServer]: the option [x] names no "
                  "asset."},
             Case{R"(<options page="OptionsPage"><option name="x" asset="Nothing" cache="x"/></options>)",
                  "No Instance with name [Nothing] registered."},
             Case{R"(<options page="OptionsPage"><asset name="Nowhere"/></options>)",
                  "No Instance with name [Nowhere] registered."},
             Case{R"(<options page="OptionsPage"><button name="back"/></options>)",
                  "[brx.corvid.games.logicblocks.publishers.OptionDisplayServer]: the button [back] names no "
                  "asset."},
             Case{R"(<options page="OptionsPage"><asset x="1"/></options>)",
                  "[brx.corvid.games.logicblocks.publishers.OptionDisplayServer]: the asset [] names no "
                  "asset."},
             Case{R"(<options page="Elsewhere"/>)",
                  "the options page [Elsewhere] is not on the layer [Pages]"},
         }) {
        const auto error = test_support::errorText([&] { start(bad.options); });
        EXPECT_NE(error.find(bad.error), std::string::npos) << bad.options << ": " << error;
        // The failed start leaves both publishers registered, so they are removed here or the next
        // round could not register its own.
        brx::corvid::games::framework::Broker::instance().unRegisterPublisher("DEVICE_OPTION_SERVER");
        brx::corvid::games::framework::Broker::instance().unRegisterPublisher("PUBLISHER_DEVICE_PAGE");
    }
}

TEST_F(OptionDisplayServerTest, DisposalTakesTheControlsOffThePage) {
    start();
    // The page and the box are fetched first, because they are examined after the server has been
    // taken off the broker.
    const auto page = options->page();
    const auto box = options->checkBox("gestures");
    brx::corvid::games::framework::Broker::instance().unRegisterPublisher("DEVICE_OPTION_SERVER");
    // The page's own art and the static art stay with the page.
    EXPECT_EQ(page->numChildren(), 3);
    EXPECT_FALSE(box->art());
}

}  // namespace
}  // namespace ui_test
