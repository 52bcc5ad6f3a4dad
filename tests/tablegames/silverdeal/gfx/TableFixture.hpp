#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/components/loader/LoaderContainer.hpp"
#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/host/ApiFileLoadEvent.hpp"
#include "platform/host/FileRequest.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"
#include "tablegames/silverdeal/gfx/MessageGfx.hpp"
#include "tablegames/silverdeal/gfx/PointerGfx.hpp"
#include "tablegames/silverdeal/gfx/ScoreGfx.hpp"
#include "tablegames/silverdeal/gfx/TableGfx.hpp"
#include "tablegames/silverdeal/utility/DirectorServices.hpp"

namespace silverdeal_gfx_test {

using brx::corvid::games::framework::StageReference;
using brx::corvid::tablegames::silverdeal::gfx::MessageGfx;
using brx::corvid::tablegames::silverdeal::gfx::PointerGfx;
using brx::corvid::tablegames::silverdeal::gfx::ScoreGfx;
using brx::corvid::tablegames::silverdeal::gfx::TableGfx;
using brx::corvid::tablegames::silverdeal::utility::DirectorServices;

inline std::filesystem::path fixtureFolder() {
    // PP_FIXTURES overrides the base folder. Without it the path is relative, so the tests have to
    // run from the directory that contains tests/fixtures.
    const char* fixtures = std::getenv("PP_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "silverdeal";
}

// Every symbol of the test art, registered as an asset under its own id.
inline std::vector<std::string> assetIds() {
    // The result holds 74 ids, Card0 to Card51 and then the 22 named symbols. loadArt registers
    // exactly these, so a symbol newly added to the art has to be listed here before a widget can
    // ask for it by id.
    std::vector<std::string> ids;
    for (int card = 0; card < 52; ++card) {
        ids.push_back("Card" + std::to_string(card));
    }
    for (const char* id :
         {"CardBackDaisy", "BackGround", "Table",       "MinMaxMov",     "Scores",  "Push",
          "PlayerWins",    "DealerWins", "Insurance",   "MaxBetReached", "Arrow",   "ChipPlaque",
          "ChipSelector",  "Chip25",     "Chip100",     "Chip200",       "Chip500", "Chip1000",
          "Chip2500",      "Chip5000",   "EUR_Chip500", "EUR_Chip1000"}) {
        ids.emplace_back(id);
    }
    return ids;
}

// A host serving the table's art, with the currency the chips are chosen by.
inline sim::host::LocalHostSetup hostSetup(std::string currency = "USD", int multiplier = 1) {
    sim::host::LocalHostSetup setup;
    setup.files = std::make_shared<sim::host::FolderFileSource>(fixtureFolder());
    setup.currency.isoCode = std::move(currency);
    setup.currency.multiplier = multiplier;
    return setup;
}

// A local host serving the table's art from tests/fixtures/silverdeal, its assets registered, the
// stage's levels "Background", "Base" and "Table", the render layer's drawer, and a stand-in for the
// round director whose sound and maximum-bet services are recorded.
class TableTest : public ::testing::Test {
protected:
    // The default argument lets the test framework construct the fixture without arguments, while
    // a derived fixture can pass a setup with another currency or multiplier.
    explicit TableTest(sim::host::LocalHostSetup setup = hostSetup()) {
        using brx::corvid::games::framework::ModuleTeardown;
        // The same two resets are made in the destructor, so a test does not depend on which one
        // ran before it.
        ModuleTeardown::startAfresh();
        ModuleTeardown::resetTime();
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
        host = sim::host::LocalHost::create(std::move(setup));
        brx::corvid::games::framework::CorvidReference::setCorvid(host);
        // The stage has to be set before the loop below, which adds the levels through
        // StageReference. Widgets and tests later find each level by the name given here.
        StageReference::setStage(host->gameStage());
        for (const char* name : {"Background", "Base", "Table"}) {
            auto level = platform::display::Sprite::create();
            level->setName(name);
            StageReference::addChild(level);
        }
        // Loading goes through the host's server, so it follows the host's creation, and it is
        // finished before any widget is built.
        loadArt();
        config = platform::xml::Document::parse(readText(fixtureFolder() / "config.xml")).root();
        director = test_support::StandInPublisher::registered(
            DirectorServices::PUBLISHER_NAME, {std::string(DirectorServices::SERVICE_SOUND_PLAY),
                                               std::string(DirectorServices::SERVICE_MAX_BET_REACHED)});
        recorder = std::make_unique<test_support::PublicationRecorder>(published);
        recorder->follow(DirectorServices::PUBLISHER_NAME,
                         {DirectorServices::SERVICE_SOUND_PLAY, DirectorServices::SERVICE_MAX_BET_REACHED});
    }

    ~TableTest() override {
        // Checked while the host still exists. Comparing with an empty list, rather than testing
        // for emptiness, makes a failure print the violations themselves.
        EXPECT_EQ(host->log().violations(), std::vector<std::string>{});
        recorder.reset();
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        // The router was built on the host's stage, so it is released before the stage reference
        // and the host.
        router.reset();
        StageReference::reset();
        host.reset();
        platform::display::NodeDrawer::install(nullptr);
        brx::corvid::games::framework::ModuleTeardown::resetTime();
    }

    platform::xml::Node section(std::string_view name) const { return config.child(name); }

    // The four table widgets in the order the presentation builds them.
    void buildTable() {
        // The table comes first because the other three constructors take the container that
        // table->table() returns.
        table = std::make_unique<TableGfx>(section("CardPositions"));
        pointer = std::make_unique<PointerGfx>(section("PointerPositions"), table->table());
        scores = std::make_unique<ScoreGfx>(section("ScorePositions"), table->table());
        messages = std::make_unique<MessageGfx>(section("messagePositions"), table->table());
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> level(std::string_view name) const {
        return StageReference::getLevel(name);
    }

    // Taps a node in the middle of its stage bounds.
    void tap(const platform::display::DisplayObject& node) {
        // The bounds are taken in stage coordinates, which is what tapAt expects: a node at x 100
        // with width 60 is tapped at x 130.
        const auto bounds = node.getBounds(host->stage().get());
        tapAt({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    // Taps a point of a node's own space.
    void tap(const platform::display::DisplayObject& node, const platform::display::Point& local) {
        tapAt(node.localToGlobal(local));
    }
    void tapAt(const platform::display::Point& global) {
        // Router and injector are made on the first tap and kept, so successive taps of one test
        // pass through the same router and tests without input never create one.
        if (!router) {
            router = std::make_unique<platform::display::InputRouter>(*host->stage());
            injector = std::make_unique<platform::display::InputInjector>(*router);
        }
        injector->tap(global);
    }

    // The payloads of the director's services, as "SERVICE payload".
    std::vector<std::string> publications() const {
        std::vector<std::string> out;
        // Names and payloads are parallel lists: entry i of one belongs to entry i of the other.
        // The part up to the first slash is cut off, so "A/B" with the text payload "x" becomes "B
        // x". A payload that is not a string adds nothing, and a name without a slash stays whole
        // because npos + 1 is 0.
        for (std::size_t i = 0; i < published.size(); ++i) {
            const auto* sound = recorder->payloads[i].template tryAs<std::string>();
            out.push_back(published[i].substr(published[i].find('/') + 1) + (sound ? " " + *sound : ""));
        }
        return out;
    }

    std::shared_ptr<sim::host::LocalHost> host;
    // The root of the sections' document, which it keeps alive.
    platform::xml::Node config;
    std::shared_ptr<test_support::StandInPublisher> director;
    // Declared before the recorder that is constructed on it, so it is also destroyed after it.
    std::vector<std::string> published;
    std::unique_ptr<test_support::PublicationRecorder> recorder;
    std::unique_ptr<TableGfx> table;
    std::unique_ptr<PointerGfx> pointer;
    std::unique_ptr<ScoreGfx> scores;
    std::unique_ptr<MessageGfx> messages;

private:
    static std::string readText(const std::filesystem::path& path);

    void loadArt() {
        using brx::corvid::games::components::loader::LoaderContainer;
        using Loader = brx::corvid::games::components::loader::TheMostIntelligentLoader;
        std::shared_ptr<const platform::host::FileResponse> response;
        // The listener writes to a local variable by reference. It is therefore added before the
        // request, so the answer is not missed, and removed before this method returns.
        const auto token = host->server().addEventListener(
            platform::host::ApiFileLoadEvent::COMPLETE, [&](platform::events::Event& event) {
                response = event.as<platform::host::ApiFileLoadEvent>().response;
            });
        host->server().loadFile(
            {"TableArt", "silverdeal.art.xml", platform::host::FileRequest::PACKAGE_CONTENT});
        // Runs the host until the request has been answered; response is read only after this.
        host->pumpUntilIdle();
        host->server().removeEventListener(token);
        // A missing answer and a reported failure both stop the test here, with the reason in the
        // message, instead of surfacing later as absent pictures.
        if (!response || !response->failure.empty()) {
            throw std::logic_error("the table's art did not load: " +
                                   (response ? response->failure : "no answer"));
        }
        // The resource is registered first, then the assets that refer to it by name, and last the
        // loaded content is handed to its container.
        Loader::instance().addResource("TableArt", "silverdeal.art.xml", LoaderContainer::TYPE_SWF);
        for (const auto& id : assetIds()) {
            Loader::instance().addAsset(id, "TableArt", id, Loader::TYPE_MOVIECLIP);
        }
        Loader::instance().getResourceContainer("TableArt")->setContent(*response);
        // Drops what the loading logged, so a test that reads the log sees entries from its own
        // actions.
        host->log().clearEntries();
    }

    std::unique_ptr<platform::display::InputRouter> router;
    std::unique_ptr<platform::display::InputInjector> injector;
};

// Stream buffer iterators copy every character, whitespace included. A file that cannot be opened
// yields an empty string, not an exception.
inline std::string TableTest::readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace silverdeal_gfx_test
