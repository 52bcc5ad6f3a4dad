/*
 * Checks how a loaded configuration file is split into sections, each published as a service of
 * "AGENT_CONFIG" and followed by a completion. A file is delivered on the loader's trigger, and
 * one recorder on all the services shows both the order and the elements carried. Further tests
 * cover a failing consumer, files that are refused, and a derived server that brings its own
 * trigger and an extra section.
 */
#include <memory>
#include <string>
#include <vector>

#include "ConfigFixture.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "support/ErrorText.hpp"

namespace config_test {
namespace {

using brx::corvid::games::logicblocks::agents::ConfigAgentCore;
using test_support::errorText;
using Section = ConfigAgentCore::Section;

// Used only to attach the recorder; the order that is tested stands in the expected lists of the
// cases.
const std::vector<std::string> ALL_SERVICES{"LAYERS",      "LOAD_PRIORITIES",  "PAGES",
                                            "OPTIONS",     "FORMATTING",       "TEXTFIELD_CONFIG",
                                            "SETTINGS",    "SERVICE_PRACTICE", "SERVICE_TUTORIAL",
                                            "PROGRESSIVE", "CONFIG_COMPLETE"};

class ConfigAgentCoreTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        loader_ = loader();
        Broker::instance().registerPublisher(std::make_shared<ConfigAgentCore>());
        for (const auto& service : ALL_SERVICES) {
            // All eleven services go into one log, since separate recorders couldn't show the
            // order between services.
            log.follow("AGENT_CONFIG", service);
        }
    }

    void deliverConfig(NeoLoadServerCore::FileArrival file) {
        deliver(*loader_, NeoLoadServerCore::SERVICE_CONFIG_RECEIVED, std::move(file));
    }

    // Each publication as "SERVICE" followed by the `id` of every element it carried.
    std::vector<std::string> publications() const {
        // Relies on the recorder keeping entries and payloads in step: payload i belongs to entry
        // i.
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < log.entries.size(); ++i) {
            std::string entry = log.entries[i];
            if (const auto* section = log.payloads[i].tryAs<Section>()) {
                // The colon is written even for an empty section. "PAGES:" therefore means
                // published without elements, while a bare "CONFIG_COMPLETE" means no payload at
                // all.
                entry += ":";
                for (const auto& element : *section) {
                    // An element without an `id` still appears, as its name followed by "#", so it
                    // isn't mistaken for a missing one.
                    entry +=
                        " " + std::string(element.name()) + "#" + std::string(element.attributeOr("id", ""));
                }
            } else if (log.payloads[i].hasValue()) {
                // Puts a payload of another type into the text, so the comparison fails instead of
                // passing it over.
                entry += ": unexpected payload";
            }
            seen.push_back(entry);
        }
        return seen;
    }

    std::shared_ptr<StandInPublisher> loader_;
    PublicationRecorder log{PublicationRecorder::serviceOnly};
};

struct SplitCase {
    const char* name;
    const char* config;
    // Written in the form publications() returns, one string for each publication in order.
    std::vector<std::string> expected;
};

TEST_F(ConfigAgentCoreTest, PublishesTheTenSectionsInTheirFixedOrderThenTheCompletion) {
    // Sections are picked by name among the direct children of the root. In the last case options
    // "a" and "b" travel together in document order, while "inner" stays inside its layers element
    // and chipPileConfig is not published. A section that is absent still goes out empty, so each
    // case expects eleven publications.
    const std::vector<SplitCase> cases{
        {"no section at all",
         R"(<config version="1"/>)",
         {"LAYERS:", "LOAD_PRIORITIES:", "PAGES:", "OPTIONS:", "FORMATTING:", "TEXTFIELD_CONFIG:",
          "SETTINGS:", "SERVICE_PRACTICE:", "SERVICE_TUTORIAL:", "PROGRESSIVE:", "CONFIG_COMPLETE"}},
        {"every section, written in reverse order",
         R"(<config><progressiveticker id="10"/><tutorial id="9"/><practice id="8"/><settings id="7"/>)"
         R"(<textfields id="6"/><formatting id="5"/><options id="4"/><devicePages id="3"/><loadInfo id="2"/>)"
         R"(<layers id="1"/></config>)",
         {"LAYERS: layers#1", "LOAD_PRIORITIES: loadInfo#2", "PAGES: devicePages#3", "OPTIONS: options#4",
          "FORMATTING: formatting#5", "TEXTFIELD_CONFIG: textfields#6", "SETTINGS: settings#7",
          "SERVICE_PRACTICE: practice#8", "SERVICE_TUTORIAL: tutorial#9", "PROGRESSIVE: progressiveticker#10",
          "CONFIG_COMPLETE"}},
        {"a section twice, some missing, game sections and nested namesakes ignored",
         R"(<config><options id="a"/><chipPileConfig id="x"/><layers id="L"><options id="inner"/></layers>)"
         R"(<options id="b"/></config>)",
         {"LAYERS: layers#L", "LOAD_PRIORITIES:", "PAGES:", "OPTIONS: options#a options#b",
          "FORMATTING:", "TEXTFIELD_CONFIG:", "SETTINGS:", "SERVICE_PRACTICE:", "SERVICE_TUTORIAL:",
          "PROGRESSIVE:", "CONFIG_COMPLETE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are cleared together, because publications() pairs them by index. The agent
        // stays the same for all cases, so each delivery must be split without leftovers from the
        // one before.
        log.entries.clear();
        log.payloads.clear();
        deliverConfig(xmlFile("games/bj/config.xml", c.config));
        EXPECT_EQ(publications(), c.expected);
    }
}

// The layers must exist before the pages are built, and a consumer that fails stops the start.
TEST_F(ConfigAgentCoreTest, AConsumerErrorEndsTheSplitAtItsSection) {
    // Stands in for a consumer that fails while it handles PAGES; the exception passes back
    // through the publishing agent to whoever delivered the file.
    log.then = [](TransportLayer& record) {
        if (record.service() == "PAGES") {
            throw std::runtime_error("pages refused");
        }
    };
    EXPECT_EQ(errorText([&] { deliverConfig(xmlFile("config.xml", "<config/>")); }), "pages refused");
    // PAGES is in the list because the recorder notes the entry before it calls `then`. OPTIONS
    // and what follows are missing, and so is CONFIG_COMPLETE.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"LAYERS", "LOAD_PRIORITIES", "PAGES"}));
}

TEST_F(ConfigAgentCoreTest, RefusesAConfigurationThatIsNotThere) {
    struct FailCase {
        const char* name;
        // May be null, as in the last case, which stands for a trigger that brings no file at all.
        NeoLoadServerCore::FileArrival file;
        const char* error;
    };
    const std::vector<FailCase> cases{
        {"the host could not load it", failedFile("games/bj/config.xml", "404 Not Found"),
         "ERROR: The configuration file [games/bj/config.xml] could not be loaded: 404 Not Found"},
        {"no document", noDocument("c.xml"), "ERROR: The configuration file [c.xml] holds no XML document."},
        {"another document", xmlFile("c.xml", R"(<data><rule id="a" value="1"/></data>)"),
         "ERROR: The configuration file [c.xml] has the root element <data>, not <config>."},
        {"no response at all", nullptr, "ERROR: No configuration file arrived."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorText([&] { deliverConfig(c.file); }), c.error);
        // The refusal comes before the first section, so no consumer gets part of a configuration
        // that is then rejected.
        EXPECT_TRUE(log.entries.empty());
    }
}

// A game's own configuration publisher: its own trigger and its own sections ahead of the shared ones.
class GameConfigServer : public ConfigAgentCore {
public:
    static constexpr std::string_view SERVICE_CONFIG_RECEIVED = "CONFIG_RECEIVED";

    // Adds to the services of the base class, which must still be registered because its
    // onConfig() goes on publishing them.
    void defineServices() override {
        ConfigAgentCore::defineServices();
        registerService<NeoLoadServerCore::FileArrival>(SERVICE_CONFIG_RECEIVED);
        registerService<Section>("CHIP_PILE_CONFIG");
    }

protected:
    // Leaves out the call to the base class on purpose: that is what drops the loader's trigger.
    // The server listens to a service of its own instead, under the publisher name it inherits.
    void defineSubscribers() override {
        Diplomat::subscribe(this, &GameConfigServer::onConfig, PUBLISHER_NAME, SERVICE_CONFIG_RECEIVED,
                            50000);
    }
    // The game's section goes out before the same record is handed to the base class, so consumers
    // have it before LAYERS, and the completion still ends the split.
    void onConfig(TransportLayer& record) override {
        publishSection("CHIP_PILE_CONFIG", configuration(record), "chipPileConfig");
        ConfigAgentCore::onConfig(record);
    }
};

// Built on ConfigTest, because the set-up of ConfigAgentCoreTest would already have registered a
// plain ConfigAgentCore under the same name.
TEST_F(ConfigTest, AGameServerReplacesTheTriggerAndPublishesItsSectionsFirst) {
    auto loaderPublisher = loader();
    auto server = std::make_shared<GameConfigServer>();
    Broker::instance().registerPublisher(server);
    PublicationRecorder log{PublicationRecorder::serviceOnly};
    log.follow("AGENT_CONFIG", "CHIP_PILE_CONFIG");
    log.follow("AGENT_CONFIG", "LAYERS");
    log.follow("AGENT_CONFIG", "CONFIG_COMPLETE");

    // A complete, valid file, so silence here can only mean that nobody listens to the loader's
    // trigger any more.
    deliver(*loaderPublisher, NeoLoadServerCore::SERVICE_CONFIG_RECEIVED, xmlFile("c.xml", "<config/>"));
    EXPECT_TRUE(log.entries.empty()) << "the loader's trigger is replaced, not added to";

    // The layers come first in the document but second in the log: the code sets the order, not
    // the file.
    deliver(*server, GameConfigServer::SERVICE_CONFIG_RECEIVED,
            xmlFile("c.xml", R"(<config><layers/><chipPileConfig/><chipPileConfig/></config>)"));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"CHIP_PILE_CONFIG", "LAYERS", "CONFIG_COMPLETE"}));
    // Two elements of the same name make one publication with both in its payload, not two
    // publications.
    EXPECT_EQ(log.payloads[0].as<Section>("chip piles").size(), 2u);
}

}  // namespace
}  // namespace config_test
