/*
 * Tests how a LocalHost serves a module: file and packet requests, status flags, notices, shutdown
 * and the log it keeps. FakeModule records the calls and events that reach it in `heard`, while
 * the fixture gathers file and packet answers in `files` and `packets`. Requests, broadcasts and
 * exits wait in a queue until pump(), which handles what was waiting and returns how many items it
 * handled; flag changes, notices and balance changes take effect within the call. The log sorts
 * trouble into faults, for requests that could not be served, and violations, for handlers a
 * module left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtError.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/host/ApiFileLoadEvent.hpp"
#include "platform/host/ApiHostNotificationsEvent.hpp"
#include "platform/host/ApiPacketEvent.hpp"
#include "platform/host/ApiSoundEvent.hpp"
#include "platform/host/DeviceGameEvents.hpp"
#include "platform/host/IDeviceGame.hpp"
#include "platform/host/ModuleStatusEvent.hpp"
#include "platform/host/PreloaderEvent.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/MemoryFileSource.hpp"
#include "sim/host/ScriptedTableServer.hpp"

namespace sim::host {
namespace {

using platform::events::Event;
using platform::events::EventDispatcher;
using platform::host::AdHocPacketTypes;
using platform::host::DeviceGameEvents;
using platform::host::FileRequest;
using platform::host::FileResponse;
using platform::host::ModuleStatusEvent;
using platform::host::PacketRequest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Without PP_FIXTURES the path is relative to the working directory, so the tests then have to run
// from a folder that contains tests/fixtures.
std::filesystem::path tableFolder() {
    const char* fixtures = std::getenv("PP_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "art" / "table";
}

// Copies the characters, without a terminating null, so the result does not depend on the text's
// lifetime.
std::vector<std::byte> bytesOf(std::string_view text) {
    const auto* data = reinterpret_cast<const std::byte*>(text.data());
    return {data, data + text.size()};
}

// A module that does only what the test tells it, and notes what reaches it. It holds the host
// weakly so that a test that never stops it leaks nothing.
class FakeModule : public platform::host::IDeviceGame {
public:
    // Does not touch the host beyond keeping the pointer; tests attach listeners and handlers
    // later, one by one.
    void start(std::shared_ptr<platform::host::IGamePlatform> platform) override {
        platform_ = platform;
        heard.push_back("start");
    }
    // Cleans up at once; `tidy` says whether it undoes what it set on the host first.
    void stop() override {
        heard.push_back("stop");
        // Undoing has to come before the cleaned-up flag and event, because a handler still on the
        // host after clean-up counts as a violation when its turn comes.
        if (tidy) {
            undo();
        }
        api().status().setCleanedUp(true);
        raise(DeviceGameEvents::DEVICEGAME_MODULE_CLEANEDUP);
    }
    void requestStop() override { heard.push_back("requestStop"); }
    void systemError(std::string_view message) override {
        heard.push_back("systemError " + std::string(message));
    }
    void balanceUpdate(std::uint32_t balance) override {
        heard.push_back("balanceUpdate " + std::to_string(balance));
    }
    void cancelBankDialog() override { heard.push_back("cancelBankDialog"); }
    EventDispatcher& events() override { return events_; }

    // Valid after start() and while someone else owns the host, as the fixture does: the locked
    // pointer is gone when this returns, and the reference alone keeps nothing alive.
    platform::host::ICorvidApi& api() { return *platform_.lock(); }

    // The event lives on the stack and is dispatched within the call, so listeners have run by the
    // time this returns.
    void raise(std::string_view type) {
        DeviceGameEvents event(type);
        events_.dispatchEvent(event);
    }

    // Notes "<type>" whenever the member raises the type; undone by a tidy stop().
    void listen(EventDispatcher& member, std::string_view type) {
        // The listener captures a raw `this` and the undo step a reference to the member, so both
        // must still exist when they are used. An untidy module breaks this rule on purpose.
        const auto token =
            member.addEventListener(type, [this](Event& event) { heard.push_back(event.type()); });
        undos_.push_back([&member, token] { member.removeEventListener(token); });
    }
    void setBalanceHandler() {
        api().banking().setBalanceChangedHandler(
            [this](std::uint32_t balance) { heard.push_back("balance " + std::to_string(balance)); });
        // An empty function takes the handler off again.
        undos_.push_back([this] { api().banking().setBalanceChangedHandler({}); });
    }
    void setBroadcastHandler() {
        api().server().adHocPackets().registerHandler(
            AdHocPacketTypes::XmlBroadcast, [this](std::span<const std::byte> bytes) {
                // Notes the size rather than the content: a packet holding <News/> is heard as
                // "broadcast 7".
                heard.push_back("broadcast " + std::to_string(bytes.size()));
            });
        undos_.push_back(
            [this] { api().server().adHocPackets().unregisterHandler(AdHocPacketTypes::XmlBroadcast); });
    }

    // Set to false to leave listeners and handlers on the host when stop() runs.
    bool tidy = true;
    // Calls and events in the order they arrived; tests compare the whole list, so an extra or
    // misplaced entry fails them.
    std::vector<std::string> heard;

private:
    void undo() {
        for (auto& step : undos_) {
            step();
        }
        // Emptied so that a second stop() does not remove the same listeners again.
        undos_.clear();
    }

    std::weak_ptr<platform::host::IGamePlatform> platform_;
    EventDispatcher events_;
    std::vector<std::function<void()>> undos_;
};

// Holds one module and one table per test, while the host is made by a startWith call, since each
// test needs its own setup.
class LocalHostTest : public testing::Test {
protected:
    LocalHostTest() {
        // The stage binds to the process clock, so the clock is reset before the host is made.
        platform::time::Clock::instance().reset();
        // The registry is shared by the whole process, so classes defined by one test's art
        // package would otherwise still be there in the next, where hasDefinition() is expected to
        // be false.
        platform::art::ClassRegistry::instance().reset();
    }

    // Starts a fresh host made from `setup`, with the module started on it.
    void startWith(LocalHostSetup setup) {
        // May be called more than once in a test: the new host replaces the fixture's old one, but
        // `files`, `packets` and `heard` keep their contents.
        host = LocalHost::create(std::move(setup));
        host->startModule(module);
        // Listening after the module has started loses no answer, because answers are delivered by
        // a later pump().
        host->server().addEventListener(platform::host::ApiFileLoadEvent::COMPLETE, [this](Event& event) {
            files.push_back(event.as<platform::host::ApiFileLoadEvent>().response);
        });
        host->server().addEventListener(platform::host::ApiPacketEvent::RECEIVED, [this](Event& event) {
            packets.push_back(event.as<platform::host::ApiPacketEvent>().response);
        });
    }

    void startWithFiles(std::shared_ptr<FileSource> source) {
        LocalHostSetup setup;
        setup.files = std::move(source);
        startWith(std::move(setup));
    }

    void startWithTable() {
        // Answers have to be added to `table` before the matching request is pumped; the host
        // shares this object, so a test can still ask it what remains.
        LocalHostSetup setup;
        setup.table = table;
        startWith(std::move(setup));
    }

    void load(std::string url, FileRequest::ContentType type) {
        // Requests share the id file1, so tests tell answers apart by their position or by the
        // url.
        host->server().loadFile(FileRequest{"file1", std::move(url), type});
    }

    void send(std::string verb) { host->server().sendPacket(PacketRequest{verb, verb, {}, "mid", "cid"}); }

    std::shared_ptr<FakeModule> module = std::make_shared<FakeModule>();
    std::shared_ptr<ScriptedTableServer> table = std::make_shared<ScriptedTableServer>();
    std::shared_ptr<LocalHost> host;
    std::vector<std::shared_ptr<const FileResponse>> files;
    std::vector<std::shared_ptr<const platform::host::PacketResponse>> packets;
};

// Two requests make two items for the first turn and none for the second, which shows that an
// answer is not delivered again.
TEST_F(LocalHostTest, FilesArriveOnlyWhenPumpedAndOncePerRequest) {
    auto source = std::make_shared<MemoryFileSource>();
    source->put("config.xml", "<config mode=\"demo\"/>");
    source->put("sound.bin", "RIFF");
    startWithFiles(source);

    load("config.xml", FileRequest::XML_CONTENT);
    load("sound.bin", FileRequest::BIN_CONTENT);
    EXPECT_THAT(files, IsEmpty());

    EXPECT_EQ(host->pump(), 2u);
    EXPECT_EQ(host->pump(), 0u);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]->xml.attributeOr("mode", ""), "demo");
    EXPECT_FALSE(files[0]->failed());
    // Binary content arrives as raw bytes with an empty xml node; XML content arrives parsed.
    EXPECT_EQ(files[1]->bytes, bytesOf("RIFF"));
    EXPECT_TRUE(files[1]->xml.empty());
    EXPECT_THAT(host->log().entries(), Contains("server.loadFile id=file1 url=config.xml content=xml"));
    EXPECT_THAT(host->log().faults(), IsEmpty());
}

// Every request is owed one answer, so one that cannot be served still completes, empty.
TEST_F(LocalHostTest, AFileThatCannotBeUsedStillCompletesOnceWithTheReason) {
    struct Case {
        const char* url;
        FileRequest::ContentType type;
        const char* reason;
    };
    // Covers a file that does not exist, one that is not well-formed, asked for both as XML and as
    // a package, and one that is well-formed but is no package.
    const Case cases[] = {
        {"missing.xml", FileRequest::XML_CONTENT, "missing.xml"},
        {"broken.xml", FileRequest::XML_CONTENT, "broken.xml\" cannot be used"},
        {"broken.xml", FileRequest::PACKAGE_CONTENT, "broken.xml\" cannot be used"},
        {"notpackage.xml", FileRequest::PACKAGE_CONTENT, "notpackage.xml\" cannot be used"},
    };
    auto source = std::make_shared<MemoryFileSource>();
    source->put("broken.xml", "<config><unclosed></config>");
    source->put("notpackage.xml", "<config/>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The fixture's list outlives the host of the previous case, and the check below expects
        // exactly one answer.
        files.clear();
        // A fresh host also starts with a fresh log, so the single fault expected below belongs to
        // this case.
        startWithFiles(source);
        load(c.url, c.type);
        host->pumpUntilIdle();

        ASSERT_EQ(files.size(), 1u);
        EXPECT_THAT(files[0]->failure, HasSubstr(c.reason));
        EXPECT_TRUE(files[0]->xml.empty());
        EXPECT_THAT(files[0]->bytes, IsEmpty());
        // A failed answer carries the reason and the original request, but no content of any kind,
        // whichever type was asked for.
        EXPECT_EQ(files[0]->package.package, nullptr);
        EXPECT_EQ(files[0]->request.url, c.url);
        EXPECT_THAT(host->log().faults(), ElementsAre(HasSubstr(c.reason)));
    }
}

TEST_F(LocalHostTest, APackageArrivesWithItsRootAndItsClassesBecomeAvailable) {
    constexpr std::string_view plaque = "brx.corvid.tablegames.silverdeal.Plaque";
    startWithFiles(std::make_shared<FolderFileSource>(tableFolder()));
    auto& domain = host->server().applicationDomain();
    // Checked before loading, so that the later true can come from nothing but the package.
    EXPECT_FALSE(domain.hasDefinition(plaque));

    load("table.art.xml", FileRequest::PACKAGE_CONTENT);
    host->pump();

    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]->failure, "");
    ASSERT_NE(files[0]->package.package, nullptr);
    ASSERT_NE(files[0]->package.root, nullptr);
    EXPECT_EQ(files[0]->package.root->totalFrames(), 2);
    EXPECT_TRUE(domain.hasDefinition(plaque));
    // createInstance() returns a more general type, so the cast also checks that the class builds
    // a container, and the child looked up by name shows that its contents were built.
    auto instance =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(domain.createInstance(plaque));
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance->getChildByName("minVal"), nullptr);
}

// Two answers scripted for one verb are used up in the order they were added: the first Start gets
// seat 1 and the second seat 2.
TEST_F(LocalHostTest, PacketsAreAnsweredInOrderOnlyWhenPumped) {
    table->add("Start", "<Start seat=\"1\"/>");
    table->add("Start", "<Start seat=\"2\"/>");
    startWithTable();

    send("Start");
    send("Start");
    EXPECT_THAT(packets, IsEmpty());
    EXPECT_EQ(host->pump(), 2u);

    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0]->packet.attributeOr("seat", ""), "1");
    EXPECT_EQ(packets[1]->packet.attributeOr("seat", ""), "2");
    EXPECT_EQ(packets[1]->request.mid, "mid");
    EXPECT_EQ(table->remaining(), 0u);
    EXPECT_THAT(host->log().faults(), IsEmpty());
}

// The body is written back as XML in the log entry, so a test can check what a module sent by
// comparing text.
TEST_F(LocalHostTest, APacketBodyIsRecordedWithTheRequest) {
    table->add("Start", "<Start/>");
    startWithTable();
    host->server().sendPacket(PacketRequest{
        "Start", "Start", platform::xml::Document::parse("<Request bet=\"5\"/>").root(), "", ""});
    EXPECT_THAT(host->log().entries(), Contains("server.sendPacket verb=Start body=<Request bet=\"5\"/>"));
}

// The first Start uses up the one scripted answer. The second Start and the Deal find none, so
// they give two faults in request order and no packet.
TEST_F(LocalHostTest, AVerbWithoutAScriptedAnswerIsAFaultAndSendsNothing) {
    table->add("Start", "<Start/>");
    startWithTable();
    send("Start");
    send("Start");
    send("Deal");
    host->pumpUntilIdle();

    EXPECT_EQ(packets.size(), 1u);
    EXPECT_THAT(host->log().faults(), ElementsAre(HasSubstr("no answer scripted for verb Start"),
                                                  HasSubstr("no answer scripted for verb Deal")));
}

// A reply the module sends from a listener is answered on the next turn, not within the same one.
TEST_F(LocalHostTest, WhatIsAskedWhilePumpingWaitsForTheNextTurn) {
    // Three answers, because the second delivery sends a third Ping. That one is still waiting
    // when the test ends.
    for (int i = 0; i < 3; ++i) {
        table->add("Ping", "<Pong/>");
    }
    startWithTable();
    host->server().addEventListener(platform::host::ApiPacketEvent::RECEIVED,
                                    [this](Event&) { send("Ping"); });
    send("Ping");

    // The first turn answers the first Ping, and the listener sends the second during it. A count
    // of 1 shows that the turn did not pick up the new request as well.
    EXPECT_EQ(host->pump(), 1u);
    EXPECT_EQ(packets.size(), 1u);
    EXPECT_EQ(host->pump(), 1u);
    EXPECT_EQ(packets.size(), 2u);
}

TEST_F(LocalHostTest, EndlessPingPongIsCutOffAsAFault) {
    // More answers than the limit of 5 turns can use; running out of them would log a fault about
    // a missing answer instead of the one expected here.
    for (int i = 0; i < 20; ++i) {
        table->add("Ping", "<Pong/>");
    }
    startWithTable();
    host->server().addEventListener(platform::host::ApiPacketEvent::RECEIVED,
                                    [this](Event&) { send("Ping"); });
    send("Ping");

    // One Ping is answered per turn, so 5 turns handle 5 items before the host gives up.
    EXPECT_EQ(host->pumpUntilIdle(5), 5u);
    EXPECT_THAT(host->log().faults(), ElementsAre(HasSubstr("still busy after 5 turns")));
}

// The module relies on the answer to a flag within its own call.
TEST_F(LocalHostTest, SettingAFlagRaisesItsEventAtOnceWithTheNewValue) {
    // Pointers to the setter and getter let one loop run the same steps on the three flags.
    struct Case {
        std::string_view event;
        void (platform::host::IApiStatus::*set)(bool);
        bool (platform::host::IApiStatus::*get)() const;
    };
    using Status = platform::host::IApiStatus;
    const Case cases[] = {
        {ModuleStatusEvent::INITIALIZED_UPDATED, &Status::setInitialized, &Status::initialized},
        {ModuleStatusEvent::CLEANEDUP_UPDATED, &Status::setCleanedUp, &Status::cleanedUp},
        {ModuleStatusEvent::BUSY_UPDATED, &Status::setBusy, &Status::busy},
    };
    startWith({});
    auto& status = host->status();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        std::vector<bool> values;
        // The lambda refers to `values`, which ends with this pass of the loop, so the listener is
        // removed at the bottom before it could be called with a dangling reference.
        const auto token = status.addEventListener(
            c.event, [&](Event& event) { values.push_back(event.as<ModuleStatusEvent>().value); });
        (status.*c.set)(true);
        EXPECT_TRUE((status.*c.get)());
        (status.*c.set)(false);
        EXPECT_THAT(values, ElementsAre(true, false));
        status.removeEventListener(token);
    }
    // Nothing was left in the queue, so the events above came from the setters themselves and not
    // from a later turn.
    EXPECT_EQ(host->pump(), 0u);
}

// The event is seen without a pump(), and the getter already gives the new value.
TEST_F(LocalHostTest, ShowingThePreloaderRaisesVisibileAtOnce) {
    startWith({});
    std::vector<bool> seen;
    host->preloader().addEventListener(platform::host::PreloaderEvent::VISIBILE, [&](Event& event) {
        seen.push_back(event.as<platform::host::PreloaderEvent>().visible);
    });
    host->preloader().setVisible(true);
    EXPECT_THAT(seen, ElementsAre(true));
    EXPECT_TRUE(host->preloader().visible());
}

TEST_F(LocalHostTest, ExitLeadsToExitThenTheModulesExitThenItsStopOnLaterTurns) {
    startWith({});
    // Registered before the listener that raises the module's exit, so "EXIT" is noted first.
    module->listen(host->status(), ModuleStatusEvent::EXIT);
    host->status().addEventListener(
        ModuleStatusEvent::EXIT, [this](Event&) { module->raise(DeviceGameEvents::DEVICEGAME_MODULE_EXIT); });

    // The call only queues the event. The first turn raises EXIT, and the module answers with its
    // own exit event; the stop that follows from it waits for the second turn.
    host->status().exit();
    EXPECT_THAT(module->heard, ElementsAre("start"));
    host->pump();
    EXPECT_THAT(module->heard, ElementsAre("start", "EXIT"));
    host->pump();
    EXPECT_THAT(module->heard, ElementsAre("start", "EXIT", "stop"));
    EXPECT_TRUE(host->moduleCleanedUp());

    const auto& log = host->log().entries();
    EXPECT_THAT(log, Contains("status.exit"));
    EXPECT_THAT(log, Contains("module DEVICEGAME_MODULE_EXIT"));
    EXPECT_THAT(log, Contains("call module.stop"));
    EXPECT_THAT(log, Contains("module DEVICEGAME_MODULE_CLEANEDUP"));
    // The module is tidy, so its EXIT listener was removed in stop() and nothing is reported.
    EXPECT_THAT(host->log().violations(), IsEmpty());
}

TEST_F(LocalHostTest, TheStopOnExitCanBeTurnedOff) {
    LocalHostSetup setup;
    setup.stopOnModuleExit = false;
    startWith(std::move(setup));
    module->raise(DeviceGameEvents::DEVICEGAME_MODULE_EXIT);
    // Gives a stop every chance to arrive, so that its absence below means it was not queued at
    // all.
    host->pumpUntilIdle();
    EXPECT_THAT(module->heard, ElementsAre("start"));
}

// Log entries carry the field that belongs to the event's type: balance for the balance update,
// visible for the preloader.
TEST_F(LocalHostTest, ModuleEventsAreRecordedWithTheirData) {
    startWith({});
    DeviceGameEvents update(DeviceGameEvents::DEVICEGAME_MODULE_BALANCE_UPDATE);
    update.balance = 500;
    module->events().dispatchEvent(update);
    DeviceGameEvents show(DeviceGameEvents::DEVICEGAME_MODULE_PRELOADER_SHOW);
    show.visible = false;
    module->events().dispatchEvent(show);

    EXPECT_THAT(host->log().entriesStartingWith("module "),
                ElementsAre("module DEVICEGAME_MODULE_BALANCE_UPDATE balance=500",
                            "module DEVICEGAME_MODULE_PRELOADER_SHOW visible=false"));
}

// Changes the balance from the casino's side; the handler has run when changeBalance() returns,
// with no turn in between.
TEST_F(LocalHostTest, TheBalanceChangingAtTheCasinoReachesTheHandler) {
    startWith({});
    module->setBalanceHandler();
    host->changeBalance(1200);
    EXPECT_EQ(host->banking().balance(), 1200u);
    EXPECT_THAT(module->heard, ElementsAre("start", "balance 1200"));
}

TEST_F(LocalHostTest, ABroadcastReachesTheHandlerOnTheNextTurnAndIsDroppedWithoutOne) {
    startWith({});
    const auto packet = bytesOf("<News/>");
    // No handler is set yet, so this one is dropped on the spot. It does not wait for the handler
    // set on the next line, which is why the turn below handles one item and not two.
    host->broadcast(AdHocPacketTypes::XmlBroadcast, packet);
    module->setBroadcastHandler();
    host->broadcast(AdHocPacketTypes::XmlBroadcast, packet);
    EXPECT_THAT(module->heard, ElementsAre("start"));

    EXPECT_EQ(host->pump(), 1u);
    EXPECT_THAT(module->heard, ElementsAre("start", "broadcast 7"));
    EXPECT_THAT(host->log().entries(),
                Contains("host.broadcast type=XmlBroadcast bytes=7 dropped: no handler"));
}

// A module that forgot to undo what it set on the host must fail its test, not crash later.
TEST_F(LocalHostTest, WhatAModuleLeftBehindAfterCleanUpIsAViolationAndNotCalled) {
    startWith({});
    // stop() will still report the clean-up as done, but leaves the three listeners and two
    // handlers in place.
    module->tidy = false;
    module->listen(host->hostNotifications(), platform::host::ApiHostNotificationsEvent::BACKGROUND);
    module->listen(host->status(), ModuleStatusEvent::EXIT);
    module->listen(host->sounds(), platform::host::ApiSoundEvent::MUTE);
    module->setBalanceHandler();
    module->setBroadcastHandler();
    host->stopModule();
    // Drops "start" and "stop", so that an entry found at the end can only be a call made after
    // the clean-up.
    module->heard.clear();

    host->background();
    host->status().exit();
    host->changeBalance(300);
    host->broadcast(AdHocPacketTypes::XmlBroadcast, bytesOf("<News/>"));
    host->pumpUntilIdle();
    // Goes to the module's own balanceUpdate() instead of a handler it had set, and is refused
    // after clean-up as well.
    host->moduleBalanceUpdate(300);
    host->sounds().setMute(true);  // the device muted

    EXPECT_THAT(module->heard, IsEmpty());
    // The order follows delivery, not the calls above: the background notice and the balance
    // change act at once, while the exit and the broadcast wait for the pump. So status.EXIT comes
    // third although exit() was called second.
    EXPECT_THAT(
        host->log().violations(),
        ElementsAre(HasSubstr("hostNotifications.BACKGROUND"), HasSubstr("banking.balanceChangedHandler"),
                    HasSubstr("status.EXIT"), HasSubstr("adHoc.handler"), HasSubstr("module.balanceUpdate"),
                    HasSubstr("sounds.MUTE")));
}

// A module its owner let go of without stopping it left raw pointers on the host's members.
TEST_F(LocalHostTest, AModuleReleasedWithoutItsCleanUpIsNotCalledAnyMore) {
    startWith({});
    module->tidy = false;
    module->listen(host->hostNotifications(), platform::host::ApiHostNotificationsEvent::BACKGROUND);
    module->setBalanceHandler();
    // Lets go of the module without stop(), so its listener and handler are still registered with
    // the raw `this` they captured. The host has to notice this before calling them.
    module.reset();

    host->background();
    host->changeBalance(300);

    EXPECT_THAT(host->log().violations(), ElementsAre(HasSubstr("hostNotifications.BACKGROUND"),
                                                      HasSubstr("banking.balanceChangedHandler")));
}

// A second, different module is refused with a logic_error while the first is running; a test that
// needs another module has to make another host.
TEST_F(LocalHostTest, AHostRunsOneModule) {
    startWith({});
    EXPECT_THROW(host->startModule(std::make_shared<FakeModule>()), std::logic_error);
}

TEST_F(LocalHostTest, AfterATidyCleanUpHostNoticesAreOnlyRecorded) {
    startWith({});
    module->listen(host->hostNotifications(), platform::host::ApiHostNotificationsEvent::BACKGROUND);
    module->setBalanceHandler();
    // The tidy stop removes the listener and the handler, so the notices below find nobody to call
    // and leave no violation.
    host->stopModule();

    host->background();
    host->changeBalance(300);
    host->systemReady();

    EXPECT_THAT(host->log().violations(), IsEmpty());
    // A notice is logged as an event even when nothing listens for it.
    EXPECT_THAT(host->log().entries(), Contains("event hostNotifications.BACKGROUND"));
    EXPECT_THAT(host->log().entries(), Contains("event status.SYSTEM_READY"));
}

// Values given in the setup are read back through the module's own view of the host, the way a
// game would get them.
TEST_F(LocalHostTest, TheModuleSeesTheSetUpItWasGiven) {
    LocalHostSetup setup;
    setup.gameSetXml = "<gameset id=\"silverdeal\"/>";
    setup.showPlayForReal = true;
    setup.userType = platform::host::UserType::PRACTICE;
    setup.balance = 2500;
    setup.stringTables = {"<strings><string id=\"DEAL\">Deal</string></strings>"};
    // Read while the host is being made, so no request or pump() is needed before the class can be
    // found.
    setup.moduleArt = tableFolder() / "table.art.xml";
    startWith(std::move(setup));
    auto& api = module->api();

    EXPECT_EQ(api.moduleInformation().gameSet().attributeOr("id", ""), "silverdeal");
    EXPECT_TRUE(api.moduleInformation().showPlayForReal());
    EXPECT_EQ(api.session().userType(), platform::host::UserType::PRACTICE);
    EXPECT_EQ(api.banking().balance(), 2500u);
    EXPECT_EQ(api.localized().getStringFromId("DEAL"), "Deal");
    // The game stage and the frame lead to the one stage the host itself holds.
    EXPECT_EQ(api.gameStage()->stage(), host->stage());
    EXPECT_EQ(api.frame()->stage(), host->stage());
    // The module's own art is among the host's classes before anything is fetched.
    EXPECT_TRUE(api.server().applicationDomain().hasDefinition("brx.corvid.tablegames.silverdeal.Plaque"));
}

// The root element has to be a gameset. The refusal comes from create(), so no host exists and no
// module was started.
TEST_F(LocalHostTest, AGameSetThatIsNoGameSetIsRefused) {
    LocalHostSetup setup;
    setup.gameSetXml = "<game/>";
    EXPECT_THROW(LocalHost::create(std::move(setup)), std::invalid_argument);
}

// A missing art file stops create() with the art library's own error, unlike a file asked for
// later through loadFile(), which completes with a reason and a logged fault.
TEST_F(LocalHostTest, AModuleArtPackageThatCannotBeReadIsRefused) {
    LocalHostSetup setup;
    setup.moduleArt = tableFolder() / "no-such.art.xml";
    EXPECT_THROW(LocalHost::create(std::move(setup)), platform::art::ArtError);
}

}  // namespace
}  // namespace sim::host
