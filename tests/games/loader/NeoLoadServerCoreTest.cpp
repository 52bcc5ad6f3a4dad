/*
 * Drives a loader that fetches a module's files one at a time, and checks what it asks of the host
 * and what it publishes. The path runs from a loadInfo section and a first refresh, through a
 * request logged by the host and a completed load relayed back as an arrival, to the announcement
 * of a block, the next request and a final COMPLETE. The publishers meet in a process-wide Broker,
 * and a registry singleton holds the resources, so each run has to set up and tear down that
 * shared state. Time moves only when a test pumps the host, which lets a test look at the state
 * between two arrivals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/interfaces/IVersionInformation.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/data/ResponseDataCore.hpp"
#include "games/logicblocks/data/types/TransViewReady.hpp"
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "games/logicblocks/publishers/ViewChangeServerCore.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/SymbolClass.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/host/ApiFileLoadEvent.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/Document.hpp"
#include "platform/xml/ElementBuilder.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/MemoryFileSource.hpp"
#include "support/ErrorText.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"

namespace loader_test {
namespace {

using brx::corvid::games::components::loader::TheMostIntelligentLoader;
using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::ModuleInfo;
using brx::corvid::games::framework::ModuleReference;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::framework::server::TransportLayer;
using brx::corvid::games::logicblocks::agents::ConfigAgentCore;
using brx::corvid::games::logicblocks::data::ResponseDataCore;
using brx::corvid::games::logicblocks::data::types::TransViewReady;
using brx::corvid::games::logicblocks::publishers::NeoLoadServerCore;
using brx::corvid::games::logicblocks::publishers::ResponseServerCore;
using brx::corvid::games::logicblocks::publishers::ViewChangeServerCore;
using platform::host::FileRequest;
using platform::host::FileResponse;
using platform::xml::Document;
using test_support::PublicationRecorder;
using test_support::StandInPublisher;

// A view publisher whose view the test changes.
class SteeredViews : public ViewChangeServerCore {
public:
    // The inherited view_ is assigned before the record is built from it, so the update that goes
    // out carries the new view and the publisher's own state already agrees with it.
    void change(std::string view) {
        view_ = std::move(view);
        TransportLayer record{platform::lang::Any(view_)};
        syndicate(*this, SERVICE_UPDATE, &record);
    }
};

// A package root that carries a version record from its first frame on.
class VersionedRoot : public platform::display::MovieClip,
                      public platform::art::SymbolClass,
                      public brx::corvid::games::interfaces::IVersionInformation {
public:
    // Gives the root a record to lose. Without it the stripping test would find no record even if
    // the loader had stripped nothing.
    void symbolReady() override { record_ = platform::xml::ElementBuilder("ProductInformation").node(); }
    const std::optional<platform::xml::Node>& versionInformation() const override { return record_; }
    // Passing std::nullopt clears the record, after which versionInformation().has_value() is
    // false; the stripping test reads exactly that.
    void setVersionInformation(std::optional<platform::xml::Node> record) override {
        record_ = std::move(record);
    }

private:
    // Empty until symbolReady() runs.
    std::optional<platform::xml::Node> record_;
};

// The class attribute has to match the name SetUp() gives to the ClassRegistry, because the
// package refers to its root class by that string alone.
constexpr std::string_view kPackage =
    R"(<artPackage format="1" name="splash" version="1"><timeline frames="1" class="loadertest.VersionedRoot"/></artPackage>)";
constexpr std::string_view kRefresh =
    R"(<Packet><Id verb="Refresh"/><Response><Player balance="10"/></Response></Packet>)";
// Apart from layout, this differs from kRefresh only in the FreeGames element, so a different load
// order in the free games test comes from the offer and from nothing else.
constexpr std::string_view kFreeGamesRefresh = R"(<Packet><Id verb="Refresh"/><Response><Player balance="10"/>
  <FreeGames><Games><FreeGame offerId="1" gamesRemaining="3"/></Games></FreeGames></Response></Packet>)";

// The files "PreLoad" (a package), A, B, C, D, N, O (XML), and "Twin" sharing A's file.
std::string loadInfo(std::string_view states) {
    // The states text is pasted in unescaped, so callers pass complete view elements. U is
    // declared with type "XML" in capitals on purpose: the content type test depends on the
    // difference from "xml". File names carry no folder here; the "g/" seen in requests comes from
    // the gameset url in SetUp().
    return "<loadInfo><states>" + std::string(states) +
           R"(</states><resources>
      <resource id="PreLoad" name="splash.art.xml" type="art" fileSize="12" proxy="Stub">
        <asset id="Logo" classname="SplashLogo" type="movieclip" proxy="LogoStub"/>
      </resource>
      <resource id="A" name="a.xml" type="xml"/><resource id="Twin" name="a.xml" type="xml"/>
      <resource id="B" name="b.xml" type="xml"/><resource id="C" name="c.xml" type="xml"/>
      <resource id="D" name="d.xml" type="xml"/><resource id="N" name="n.xml" type="xml"/>
      <resource id="O" name="o.xml" type="xml"/><resource id="U" name="u.xml" type="XML"/>
    </resources></loadInfo>)";
}

std::string view(std::string_view id, std::string_view must, std::string_view nice = "",
                 std::string_view other = "", std::string_view components = "") {
    // A list left out becomes an empty attribute, not a missing one. The niceToHave component is
    // built from the id, so view("PRELOAD", "A") declares NICE_PRELOAD and an announcement of that
    // level can be traced to its view.
    return R"(<view id=")" + std::string(id) + R"("><files mustHave=")" + std::string(must) +
           R"(" niceToHave=")" + std::string(nice) + R"(" other=")" + std::string(other) +
           R"("/><components mustHave=")" + std::string(components) + R"(" niceToHave="NICE_)" +
           std::string(id) + R"(" other=""/></view>)";
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) {
        // The comma depends on text already collected: {"X", "Y"} gives "X,Y", and an empty list
        // gives "", which is why a block without components is recorded as "BASEGAME/other: " with
        // nothing after the blank.
        text += (text.empty() ? "" : ",") + part;
    }
    return text;
}

// Holds one complete run of the loader. Tests that loop over cases call TearDown() and SetUp()
// themselves between rounds, so both have to work repeatedly on the same fixture object; the
// framework's own last TearDown() then closes the run that the final SetUp() opened.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clock and Broker are singletons that outlive a single test, so they are put back before
        // this run's publishers exist.
        platform::time::Clock::instance().reset();
        Broker::instance().dispose();
        // Has to be in place before the splash package is loaded, since the package names its root
        // class only as text.
        platform::art::ClassRegistry::instance().add<VersionedRoot>("loadertest.VersionedRoot");
        // Fresh objects for each run, also when a case table starts afresh within one test.
        files = std::make_shared<sim::host::MemoryFileSource>();
        response = std::make_shared<ResponseServerCore>();
        loader = std::make_shared<NeoLoadServerCore>();
        views = std::make_shared<SteeredViews>();
        // Stands in for the configuration agent: publishes a loadInfo section.
        sections = std::make_shared<StandInPublisher>(ConfigAgentCore::PUBLISHER_NAME);
        sections->typed<ConfigAgentCore::Section>(ConfigAgentCore::SERVICE_LOAD_PRIORITIES);
        preloaderLayer = std::make_shared<platform::display::Sprite>();
        // The recorder appends to this vector, and a repeated SetUp() keeps the same fixture, so
        // entries of the previous round would otherwise show up in the next one.
        published.clear();
        // Every file holds one element to be stripped and one to be kept, so a test can tell
        // removing the version record from emptying the file.
        for (const char* name : {"a", "b", "c", "d", "n", "o", "u"}) {
            files->put("g/" + std::string(name) + ".xml",
                       "<file name=\"" + std::string(name) + "\"><versionInformation/><keep/></file>");
        }
        files->put("g/splash.art.xml", kPackage);
        sim::host::LocalHostSetup setup;
        setup.files = files;
        host = sim::host::LocalHost::create(std::move(setup));
        // Host, module information and stage are installed before the publishers are registered,
        // so that whatever runs during registration already finds them.
        CorvidReference::setCorvid(host);
        ModuleReference::setModuleInfo(std::make_shared<ModuleInfo>(
            Document::parse(R"(<gameset url="g/"><art config="c.xml"/></gameset>)").root()));
        StageReference::setStage(host->gameStage());
        preloaderLayer->setName("Preloader");
        // The layer joins the stage under its name; tests count its children to learn whether the
        // splash is on it.
        StageReference::addChild(preloaderLayer);
        auto& broker = Broker::instance();
        broker.registerPublisher(response);
        broker.registerPublisher(loader);
        broker.registerPublisher(views);
        broker.registerPublisher(sections);
        broker.registerPublisher(std::make_shared<ResponseDataCore>());
        // What the start-up object does with every file the loader asked for.
        relay = host->server().addEventListener(
            platform::host::ApiFileLoadEvent::COMPLETE, [this](platform::events::Event& event) {
                gotIt(event.as<platform::host::ApiFileLoadEvent>().response);
            });
        // Turns each publication into one line of text, for example "PRELOAD/mustHave:
        // AGENT_CONDUCTOR" or "file A a.xml"; services without a special case appear under their
        // bare name, such as "HIDE_LOADER".
        loaderPublications.describe = [](const TransportLayer& record) {
            std::string entry(record.service());
            if (record.service() == NeoLoadServerCore::SERVICE_ON_VIEW_READY) {
                const auto& ready = record.dataAs<TransViewReady>();
                entry = ready.view + "/" + ready.level + ": " + joined(ready.components);
            } else if (record.service() == NeoLoadServerCore::SERVICE_ON_FILE_LOADED) {
                const auto& file = record.dataAs<NeoLoadServerCore::FileArrival>();
                // The url in a published arrival is the resource's declared name: the host is
                // asked for g/a.xml, while this line reads a.xml.
                entry = "file " + file->request.id + " " + file->request.url;
            }
            return entry;
        };
        // One recorder follows all five services, so the single list also shows their order
        // relative to each other, for instance that a block is announced before the loader is
        // hidden.
        loaderPublications.follow(
            NeoLoadServerCore::PUBLISHER_NAME,
            {NeoLoadServerCore::SERVICE_ON_VIEW_READY, NeoLoadServerCore::SERVICE_COMPLETE,
             NeoLoadServerCore::SERVICE_ON_FILE_LOADED, NeoLoadServerCore::SERVICE_SHOW_LOADER,
             NeoLoadServerCore::SERVICE_HIDE_LOADER});
    }

    void TearDown() override {
        // Checked while the host is still alive, as its log goes with it. This applies to each
        // test and to each round of a looped test.
        EXPECT_EQ(host->log().violations(), std::vector<std::string>{});
        // The listener goes before the shared state is restarted and the host is released, so no
        // late file event can reach a fixture that is being taken apart.
        host->server().removeEventListener(relay);
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        host.reset();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
    }

    // Publishes on the loader itself, the same way the relay does. Tests also call it with
    // responses they built by hand, which is how a failed or unknown file reaches the loader
    // without passing through the host.
    void gotIt(std::shared_ptr<const FileResponse> response) {
        TransportLayer record{platform::lang::Any(NeoLoadServerCore::FileArrival(std::move(response)))};
        Diplomat::syndicate(*loader, NeoLoadServerCore::SERVICE_ON_GOT_IT, &record);
    }
    // Parses the text anew on each call, so sending the same string twice delivers two separate
    // documents with equal content.
    void section(const std::string& xml) {
        TransportLayer record{platform::lang::Any(ConfigAgentCore::Section{Document::parse(xml).root()})};
        Diplomat::syndicate(*sections, ConfigAgentCore::SERVICE_LOAD_PRIORITIES, &record);
    }
    // Sends the second of the two inputs the loader waits for; the default answer offers no free
    // games.
    void refresh(std::string_view answer = kRefresh) {
        TransportLayer record{platform::lang::Any(Document::parse(answer).root())};
        Diplomat::syndicate(*response, ResponseServerCore::SERVICE_ON_REFRESH, &record);
    }
    // The ids the loader asked the host for, in order.
    std::vector<std::string> requests() const {
        // Cuts the id out of log lines: "server.loadFile id=A url=g/a.xml content=xml" loses its
        // prefix and is then cut at the first blank, leaving "A". Because the source is the host
        // log, clearEntries() also makes this list start again from nothing.
        std::vector<std::string> ids;
        for (const auto& entry : host->log().entriesStartingWith("server.loadFile id=")) {
            const std::string rest = entry.substr(std::string("server.loadFile id=").size());
            ids.push_back(rest.substr(0, rest.find(' ')));
        }
        return ids;
    }
    std::vector<std::string> preloaderCalls() const { return host->log().entriesStartingWith("preloader."); }

    std::shared_ptr<sim::host::MemoryFileSource> files;
    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<ResponseServerCore> response;
    std::shared_ptr<NeoLoadServerCore> loader;
    std::shared_ptr<SteeredViews> views;
    std::shared_ptr<StandInPublisher> sections;
    std::shared_ptr<platform::display::Sprite> preloaderLayer;
    platform::events::EventDispatcher::ListenerToken relay = 0;
    std::vector<std::string> published;
    // Has to be declared after published, which it takes in its initialiser: members are
    // constructed in the order of their declaration.
    PublicationRecorder loaderPublications{published};
    // A further subscriber of the loader, before the record above.
    PublicationRecorder listener;
};

// Runs the same configuration with the two inputs in either order; after the first one alone
// canConfig() has to be false.
TEST_F(LoaderTest, SetUpRunsOnceWhenTheSectionAndTheFirstRefreshAreBothIn) {
    const std::string info = loadInfo(view("PRELOAD", "A") + view("BASEGAME", "B"));
    for (const bool sectionFirst : {true, false}) {
        SCOPED_TRACE(sectionFirst ? "section first" : "answer first");
        if (sectionFirst) {
            section(info);
            EXPECT_FALSE(loader->canConfig());
            refresh();
        } else {
            refresh();
            EXPECT_FALSE(loader->canConfig());
            section(info);
        }
        EXPECT_TRUE(loader->isReady());
        // B is missing because nothing has been pumped yet: A is still on its way, and only one
        // file is asked for at a time.
        EXPECT_EQ(requests(), std::vector<std::string>{"A"});
        EXPECT_EQ(loader->preloadCount(), 3) << "one file, the default ruleset and the configuration";
        // Both inputs are repeated while A is still under way. Had they built the queue again, A
        // would turn up a second time in the requests below.
        refresh();
        section(info);
        host->pumpUntilIdle();
        EXPECT_EQ(requests(), (std::vector<std::string>{"A", "B"})) << "later inputs build nothing new";
        TearDown();
        SetUp();
    }
}

// Follows a complete load with repeated listings and checks the requests, the publications and the
// resulting registry entries.
TEST_F(LoaderTest, FilesLoadOneAtATimeAndEachBlockIsAnnouncedWithItsComponents) {
    // A is listed by both views and shares its file with Twin; D is listed twice in one block.
    section(loadInfo(view("PRELOAD", "A,B", "N", "", "AGENT_CONDUCTOR") +
                     view("BASEGAME", "C,A", "", "D,D", "AGENT_CORVID_SYSTEM,PROMO")));
    refresh();
    EXPECT_EQ(host->log().entriesStartingWith("server.loadFile"),
              std::vector<std::string>{"server.loadFile id=A url=g/a.xml content=xml"});
    // A single pump delivers A, and the arrival triggers the request for B; B itself is still
    // outstanding afterwards.
    host->pump();
    EXPECT_EQ(requests(), (std::vector<std::string>{"A", "B"})) << "the next file waits for the arrival";
    host->pumpUntilIdle();

    // Seven listings lead to five requests: A under BASEGAME and the second D are not asked for
    // again.
    EXPECT_EQ(requests(), (std::vector<std::string>{"A", "B", "N", "C", "D"}));
    // The first HIDE_LOADER comes right after PRELOAD's mustHave block, so N is loaded when the
    // loader has already been hidden. COMPLETE comes last, after the final block.
    EXPECT_EQ(published,
              (std::vector<std::string>{"file A a.xml", "file Twin a.xml",  // one file, two resources
                                        "file B b.xml", "PRELOAD/mustHave: AGENT_CONDUCTOR", "HIDE_LOADER",
                                        "file N n.xml", "PRELOAD/niceToHave: NICE_PRELOAD",
                                        // A is in already: its block is done with C
                                        "file C c.xml", "BASEGAME/mustHave: AGENT_CORVID_SYSTEM,PROMO",
                                        // D twice: announced on the first and again on the repeat
                                        "file D d.xml", "BASEGAME/other: ", "BASEGAME/other: ", "HIDE_LOADER",
                                        "COMPLETE"}));
    EXPECT_TRUE(loader->isViewReady("PRELOAD"));
    EXPECT_TRUE(loader->isViewReady("BASEGAME"));
    const auto& registry = TheMostIntelligentLoader::instance();
    // Twin was not requested under its own id; it counts as loaded because A brought their common
    // file. O is declared as a resource but listed by neither view, so it stays unloaded.
    EXPECT_TRUE(registry.getResourceContainer("Twin")->loaded);
    EXPECT_FALSE(registry.getResourceContainer("O")->loaded);
    const auto splash = registry.getResourceContainer("PreLoad");
    EXPECT_EQ(splash->fileSize, 12u);
    EXPECT_EQ(splash->proxy, std::optional<std::string>("Stub"));
    EXPECT_EQ(registry.getAsset("Logo")->resource, "PreLoad");
    EXPECT_EQ(registry.getAsset("Logo")->proxy, std::optional<std::string>("LogoStub"));
    // view() wrote niceToHave="" here, and the registry reports such an empty list as absent, not
    // as a list with one empty name.
    EXPECT_EQ(registry.getStateToLoad("BASEGAME")->niceToHave, std::nullopt);
}

// Uses the same section twice and varies only the answer, so the two rounds show what an offer
// changes.
TEST_F(LoaderTest, FreeGamesOfferedPutTheFreeGamesListsAheadOfEveryViewButPreload) {
    const std::string info = loadInfo(view("PRELOAD", "A") + view("FREEGAMES", "N,O", "", "", "FREE_AGENT") +
                                      view("BASEGAME", "B", "", "", "AGENT_CORVID_SYSTEM"));
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "offered" : "not offered");
        // The section goes first, so the lists are built during refresh(), from the very answer
        // that does or does not contain the offer.
        section(info);
        refresh(offered ? kFreeGamesRefresh : kRefresh);
        host->pumpUntilIdle();
        const auto state = TheMostIntelligentLoader::instance().getStateToLoad("BASEGAME");
        if (offered) {
            // With an offer, N and O move in front of BASEGAME's own B but stay behind PRELOAD's
            // A; the components follow the same rule, with FREE_AGENT first. Without an offer, N
            // and O are not requested at all.
            EXPECT_EQ(requests(), (std::vector<std::string>{"A", "N", "O", "B"}));
            EXPECT_EQ(state->componentsMust, (std::vector<std::string>{"FREE_AGENT", "AGENT_CORVID_SYSTEM"}));
        } else {
            EXPECT_EQ(requests(), (std::vector<std::string>{"A", "B"}));
            EXPECT_EQ(state->componentsMust, std::vector<std::string>{"AGENT_CORVID_SYSTEM"});
        }
        // In both rounds FREEGAMES is gone as a state of its own: its lists have either been
        // merged into the other view or dropped.
        EXPECT_EQ(TheMostIntelligentLoader::instance().getStateToLoad("FREEGAMES"), nullptr);
        TearDown();
        SetUp();
    }
}

// The comparison is case-sensitive: "xml" asks for XML content, while "XML" is requested as a
// package, just as "art" is.
TEST_F(LoaderTest, ContentTypesFollowTheResourceTypeExactly) {
    section(loadInfo(view("PRELOAD", "PreLoad,A,U")));
    refresh();
    // Two pumps bring in PreLoad and A, which is enough for the third request to be logged. U is
    // left outstanding: its file holds plain XML, not the package it was requested as.
    host->pump();
    host->pump();
    EXPECT_EQ(host->log().entriesStartingWith("server.loadFile"),
              (std::vector<std::string>{"server.loadFile id=PreLoad url=g/splash.art.xml content=package",
                                        "server.loadFile id=A url=g/a.xml content=xml",
                                        "server.loadFile id=U url=g/u.xml content=package"}));
}

TEST_F(LoaderTest, BadSectionsAndStrangeArrivalsAreRefusedWithClearErrors) {
    const std::string registryTail = " - [brx.corvid.games.components.loader.TheMostIntelligentLoader]";
    const std::string loaderTail = " - [brx.corvid.games.logicblocks.publishers.NeoLoadServerCore]";
    // Pairs a section with the exact message it has to raise. The two tails tell which class
    // refuses it, the registry for an unknown id and the loader for its own rules.
    struct Case {
        const char* name;
        std::string section;
        std::string error;
    };
    const std::vector<Case> cases{
        {"an undeclared file id", loadInfo(view("PRELOAD", "A,Nope")),
         "No ResourceMap by name [Nope] registered." + registryTail},
        {"no view PRELOAD", loadInfo(view("BASEGAME", "A")),
         "The loadInfo section declares no view PRELOAD with mustHave files." + loaderTail},
        {"PRELOAD without mustHave files", loadInfo(view("PRELOAD", "", "A")),
         "The loadInfo section declares no view PRELOAD with mustHave files." + loaderTail},
        {"an id of the start-up object",
         R"(<loadInfo><states><view id="PRELOAD"><files mustHave="A"/></view></states><resources>
              <resource id="A" name="a.xml" type="xml"/><resource id="defaultRuleset" name="r.xml" type="xml"/>
            </resources></loadInfo>)",
         "The resource id [defaultRuleset] is reserved for the start-up object's own files." + loaderTail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer goes in first so that the section completes the inputs; the set-up then runs
        // inside section(), and its error comes out of the call that errorText() wraps.
        refresh();
        EXPECT_EQ(test_support::errorText([&] { section(c.section); }), c.error);
        // Holds for "A,Nope" too: although A is valid and listed first, it is not requested, so a
        // section is checked as a whole before loading starts.
        EXPECT_EQ(requests(), std::vector<std::string>{}) << "nothing is requested";
        TearDown();
        SetUp();
    }

    // From here on the section is valid and A has been requested, so the errors that follow come
    // from the arrivals and not from the set-up.
    section(loadInfo(view("PRELOAD", "A")));
    refresh();
    auto stranger = std::make_shared<FileResponse>();
    stranger->request = FileRequest{"Stranger", "g/x.xml", FileRequest::XML_CONTENT};
    EXPECT_EQ(test_support::errorText([&] { gotIt(stranger); }),
              "No ResourceMap by name [Stranger] registered." + registryTail);
    auto failed = std::make_shared<FileResponse>();
    failed->request = FileRequest{"A", "g/a.xml", FileRequest::XML_CONTENT};
    // This text reappears at the end of the error message, so the host's reason stays visible to
    // whoever reads it.
    failed->failure = "not found";
    EXPECT_EQ(test_support::errorText([&] { gotIt(failed); }),
              "The file [A] could not be loaded: not found" + loaderTail);
    // A failed arrival is refused without marking its resource as loaded.
    EXPECT_FALSE(TheMostIntelligentLoader::instance().getResourceContainer("A")->loaded);
}

// Looks at the files twice: at the moment they are published, through a listener, and afterwards
// in the registry.
TEST_F(LoaderTest, VersionRecordsAreStrippedBeforeAnyoneSeesTheFile) {
    std::vector<bool> recordSeen;
    listener.then = [&](TransportLayer& record) {
        const auto& file = record.dataAs<NeoLoadServerCore::FileArrival>();
        if (file->request.contentType == FileRequest::PACKAGE_CONTENT) {
            // The root is held under another type, so a dynamic_cast looks for the interface on
            // the object itself. A root of a class without that interface gives a null pointer,
            // which the assertion catches before it is used; the assertion leaves only this
            // lambda, not the test.
            const auto* root =
                dynamic_cast<brx::corvid::games::interfaces::IVersionInformation*>(file->package.root.get());
            ASSERT_NE(root, nullptr);
            recordSeen.push_back(root->versionInformation().has_value());
        } else {
            recordSeen.push_back(!file->xml.children("versionInformation").empty());
            // The expected text says "a" for Twin as well, since both resources share the one
            // file.
            EXPECT_EQ(file->xml.toString(), R"(<file name="a"><keep/></file>)");
        }
    };
    // The 100 puts this listener ahead of the fixture's own recorder, so it sees the file as early
    // as a subscriber can in this test.
    listener.follow(NeoLoadServerCore::PUBLISHER_NAME, NeoLoadServerCore::SERVICE_ON_FILE_LOADED, 100);
    section(loadInfo(view("PRELOAD", "PreLoad,A")));
    refresh();
    host->pumpUntilIdle();
    // Three entries stand for PreLoad, A and Twin. The count matters as much as the values: a
    // listener that had not run would leave the list empty.
    EXPECT_EQ(recordSeen, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(TheMostIntelligentLoader::instance()
                    .getResourceContainer("A")
                    ->xml()
                    .children("versionInformation")
                    .empty());
}

// Follows the splash from its place on the layer to its removal, together with the calls made to
// the host's preloader.
TEST_F(LoaderTest, TheSplashShowsWithThePreloadViewAndLeavesWhenItIsIn) {
    std::vector<int> layerChildren;
    // Counts the children at the moment of each HIDE_LOADER, not at the end, because the moment
    // the splash leaves is what is being checked.
    listener.then = [&](TransportLayer&) { layerChildren.push_back(preloaderLayer->numChildren()); };
    listener.follow(NeoLoadServerCore::PUBLISHER_NAME, NeoLoadServerCore::SERVICE_HIDE_LOADER, 100);
    host->preloader().setVisible(true);  // the host shows it while the module starts
    // Clears the log after setVisible(true), so that the expected calls below contain only what
    // the loader did itself.
    host->log().clearEntries();
    section(loadInfo(view("PRELOAD", "PreLoad,A") + view("BASEGAME", "B")));
    refresh();
    host->pumpUntilIdle();

    EXPECT_EQ(loader->splash(), TheMostIntelligentLoader::instance().getResourceContainer("PreLoad")->clip());
    EXPECT_EQ(loader->splash()->x(), StageReference::xOffSet());
    EXPECT_EQ(loader->splash()->y(), StageReference::yOffSet());
    // HIDE_LOADER is published twice, for PRELOAD and for BASEGAME. During the first one this
    // listener still finds the splash on the layer, during the second one it is gone.
    EXPECT_EQ(layerChildren, (std::vector<int>{1, 0})) << "on the layer until PRELOAD is in";
    EXPECT_EQ(preloaderLayer->numChildren(), 0);
    // The background is made transparent while the splash stands in front, then opaque again, and
    // the preloader is hidden last.
    EXPECT_EQ(preloaderCalls(), (std::vector<std::string>{"preloader.setBackgroundAlpha alpha=0",
                                                          "preloader.setBackgroundAlpha alpha=1",
                                                          "preloader.setVisible visible=false"}));
}

// A second arrival of the splash package (here one the host is asked for again) while the loader
// waits for another file: the first root stays the splash, placed once, and the wait goes on.
TEST_F(LoaderTest, ASecondSplashArrivalChangesNothing) {
    // A margin of 60 by 40 is split evenly over both sides, which gives offsets of 30 and 20. They
    // differ from zero and from each other, so a splash that was not placed, or was placed with x
    // and y swapped, would be noticed.
    StageReference::setMaxWidth(StageReference::stageWidth() - 60);
    StageReference::setMaxHeight(StageReference::stageHeight() - 40);
    ASSERT_EQ(StageReference::xOffSet(), 30);
    ASSERT_EQ(StageReference::yOffSet(), 20);
    section(loadInfo(view("PRELOAD", "PreLoad,A") + view("BASEGAME", "B")));
    refresh();
    // Asks the host directly, past the loader, while the loader's own request for the same id is
    // still open; this produces the second arrival.
    host->server().loadFile(FileRequest{"PreLoad", "g/splash.art.xml", FileRequest::PACKAGE_CONTENT});
    host->pump();  // both splash packages arrive; A is asked for after the first

    // Despite its name, this is the clip of the later package: it is read after both have arrived,
    // when the registry already holds the second one. That is why the comparison with splash()
    // further down expects them to differ.
    const auto first = TheMostIntelligentLoader::instance().getResourceContainer("PreLoad")->clip();
    EXPECT_EQ(requests(), (std::vector<std::string>{"PreLoad", "PreLoad", "A"}));
    EXPECT_EQ(loader->splash()->x(), 30);
    EXPECT_EQ(loader->splash()->y(), 20);
    // One child and a single alpha call show that the second arrival neither added another splash
    // nor repeated the steps of showing it.
    EXPECT_EQ(preloaderLayer->numChildren(), 1);
    EXPECT_EQ(preloaderCalls(), std::vector<std::string>{"preloader.setBackgroundAlpha alpha=0"});
    EXPECT_EQ(published,
              (std::vector<std::string>{"file PreLoad splash.art.xml", "file PreLoad splash.art.xml"}))
        << "no block is announced before A is in";

    host->pumpUntilIdle();
    EXPECT_NE(loader->splash(), first) << "the registry holds the later package; the splash is the first";
    EXPECT_EQ(loader->splash()->x(), 30);
    // PreLoad appears twice because the test asked for it once itself. A and B appear once each,
    // so the extra arrival did not push the queue forward.
    EXPECT_EQ(requests(), (std::vector<std::string>{"PreLoad", "PreLoad", "A", "B"}));
    EXPECT_EQ(preloaderLayer->numChildren(), 0);
    EXPECT_EQ(published.back(), "COMPLETE");
}

// Finding the block's rest, taking the next item and reordering for the view that was announced cost
// the same for every item, so a file list of many repeats loads in time linear in its length.
TEST_F(LoaderTest, AFileListedThousandsOfTimesLoadsOnceAndAnnouncesEachRepeat) {
    constexpr int repeats = 10'000;
    std::string preload = "A";
    std::string base = "B";
    // Starts at 1 because both strings already hold one name, so each list ends up with exactly
    // 10,000 entries.
    for (int i = 1; i < repeats; ++i) {
        preload += ",A";
        base += ",B";
    }
    section(loadInfo(view("PRELOAD", preload, "", "", "AGENT_CONDUCTOR") + view("BASEGAME", base)));
    refresh();
    host->pumpUntilIdle();

    // Out of 20,000 listings only the first of each name reaches the host; the others are settled
    // without a request but still announce their block, as the counts below show.
    EXPECT_EQ(requests(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(std::count(published.begin(), published.end(), "PRELOAD/mustHave: AGENT_CONDUCTOR"), repeats);
    EXPECT_EQ(std::count(published.begin(), published.end(), "BASEGAME/mustHave: "), repeats);
    EXPECT_EQ(published.back(), "COMPLETE");
    EXPECT_FALSE(loader->queueManager().hasQueuedItems());
}

TEST_F(LoaderTest, ViewChangesReorderTheQueueAndDriveThePreloader) {
    section(loadInfo(view("PRELOAD", "A,B") + view("BASEGAME", "C,D") + view("INTRO", "N,O")));
    refresh();
    // The request for A was logged before this point and is erased here, so the request list
    // further down begins with B.
    host->log().clearEntries();

    // During the first show: the rest of PRELOAD stays first, the count grows by BASEGAME's files.
    views->change("FREEGAMES");
    views->change("BASEGAME");
    // PRELOAD starts the count at 4, its two files plus the default ruleset and the configuration;
    // C and D of BASEGAME bring it to 6.
    EXPECT_EQ(preloaderCalls(), std::vector<std::string>{"preloader.setFileCount fileCount=6"});
    host->pumpUntilIdle();
    // B still comes before C although BASEGAME is now the current view, because PRELOAD is
    // finished first during the first show.
    EXPECT_EQ(requests(), (std::vector<std::string>{"B", "C", "D", "N", "O"}));
    EXPECT_EQ(published, (std::vector<std::string>{
                             "file A a.xml", "file Twin a.xml", "file B b.xml",
                             "PRELOAD/mustHave: ",  // not the current view: the preloader stays
                             "file C c.xml", "file D d.xml", "BASEGAME/mustHave: ", "HIDE_LOADER",
                             "file N n.xml", "file O o.xml", "INTRO/mustHave: ", "HIDE_LOADER", "COMPLETE"}));
}

TEST_F(LoaderTest, AfterTheFirstShowAViewWithFilesToLoadShowsThePreloaderAndComesFirst) {
    section(loadInfo(view("PRELOAD", "A") + view("BASEGAME", "B") + view("INTRO", "C,D") +
                     view("CONFIGS", "N,O")));
    refresh();
    // The first pump brings A and requests B, the second brings B and requests C. So C is already
    // on its way when the views change below.
    host->pump();
    host->pump();  // A and B are in: the first show is over
    // Clears the log and the publications together, so both lists cover the same stretch of time;
    // the request for C falls before it.
    host->log().clearEntries();
    published.clear();

    // A view with nothing left to load must not bring the preloader back, even though the change
    // itself is handled.
    views->change("PRELOAD");  // all loaded: reordered, nothing shown
    EXPECT_EQ(preloaderCalls(), std::vector<std::string>{});
    views->change("CONFIGS");
    EXPECT_EQ(preloaderCalls(),
              (std::vector<std::string>{"preloader.create fileCount=3", "preloader.setVisible visible=true",
                                        "preloader.setBackgroundAlpha alpha=0.5",
                                        "preloader.setTextLabel label=LOADING text=Loading"}));
    // Two view changes lead to one SHOW_LOADER, the one for CONFIGS, which still has files to
    // load.
    EXPECT_EQ(published, std::vector<std::string>{"SHOW_LOADER"});
    host->pumpUntilIdle();
    EXPECT_EQ(requests(), (std::vector<std::string>{"N", "O", "D"})) << "C was asked for before the change";
    // C arrives first, since a request already made is not taken back. N and O then overtake D, so
    // INTRO, whose C is long in, is completed only after CONFIGS.
    EXPECT_EQ(published,
              (std::vector<std::string>{"SHOW_LOADER", "file C c.xml", "file N n.xml", "file O o.xml",
                                        "CONFIGS/mustHave: ", "HIDE_LOADER", "file D d.xml",
                                        "INTRO/mustHave: ", "HIDE_LOADER", "COMPLETE"}));
}

}  // namespace
}  // namespace loader_test
