/*
 * Gives each UI test a fresh local host that serves the UI kit's art and a small string table. The
 * constructor clears the module's global state, creates the host, makes it the module's host and
 * loads the art package, so a test body can create the art's classes at once. Tests place clips on
 * the game stage and play pointer and key input through a router made on first use. The destructor
 * checks the host's log for violations and faults and clears the global state again.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/host/ApiFileLoadEvent.hpp"
#include "platform/host/FileRequest.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/time/Clock.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/LogLines.hpp"

namespace ui_test {

// With PP_FIXTURES set to "/data" this is "/data/uikit"; without it the path is relative to the
// working directory.
inline std::filesystem::path uikitFolder() {
    const char* fixtures = std::getenv("PP_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "uikit";
}

// The strings every UI test's host knows.
inline constexpr std::string_view STRINGS =
    R"(<strings><string id="BUTTON_DEAL">Deal</string><string id="EMPTY"></string></strings>)";

using LogLines = test_support::LogLines;

// A local host serving the UI kit's art, set as the module's host, with the pointer and keys played
// into its stage. The art package is fetched through the host, so its classes are the module's.
class UiTest : public ::testing::Test {
protected:
    explicit UiTest(sim::host::LocalHostSetup hostSetup = uiSetup()) {
        // Module state and clock are global, so they are reset before the new host is set.
        // fetchArt() comes last because it needs the host.
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
        host = sim::host::LocalHost::create(std::move(hostSetup));
        brx::corvid::games::framework::CorvidReference::setCorvid(host);
        fetchArt();
    }

    ~UiTest() override {
        // The log is read first, while the host still exists, so every test also fails on a
        // violation or fault it did not look for. The router works on the host's stage and is
        // therefore released before the host.
        EXPECT_EQ(host->log().violations(), std::vector<std::string>{});
        EXPECT_EQ(host->log().faults(), std::vector<std::string>{});
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        router.reset();
        host.reset();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
    }

    // Static, since it serves as a default argument and derived fixtures change its result before
    // the host is created.
    static sim::host::LocalHostSetup uiSetup() {
        sim::host::LocalHostSetup setup;
        setup.files = std::make_shared<sim::host::FolderFileSource>(uikitFolder());
        setup.stringTables = {std::string(STRINGS)};
        return setup;
    }

    // A new clip of the art's class, named, placed and on the host's game stage.
    std::shared_ptr<platform::display::MovieClip> clip(std::string_view className,
                                                       std::string name = "button", double x = 0,
                                                       double y = 0) {
        auto node = std::dynamic_pointer_cast<platform::display::MovieClip>(
            host->server().applicationDomain().createInstance(className));
        // Reports a class that is not a MovieClip by name, instead of failing on the null pointer
        // in the next step.
        if (!node) {
            throw std::logic_error(std::string(className) + " is no clip");
        }
        node->setName(std::move(name));
        node->setX(x);
        node->setY(y);
        host->gameStage()->addChild(node);
        return node;
    }

    platform::display::InputInjector& input() {
        // Router and injector are made together on the first call, and later calls return the same
        // injector.
        if (!router) {
            router = std::make_unique<platform::display::InputRouter>(*host->stage());
            injector = std::make_unique<platform::display::InputInjector>(*router);
        }
        return *injector;
    }

    void keyDown(std::uint32_t code) {
        // Called for its side effect: it makes sure the router exists before the next line uses
        // it.
        input();
        router->key(platform::display::InputRouter::KeyAction::down, code);
    }
    void keyUp(std::uint32_t code) {
        input();
        router->key(platform::display::InputRouter::KeyAction::up, code);
    }

    static platform::time::Clock& clock() { return platform::time::Clock::instance(); }

    std::shared_ptr<sim::host::LocalHost> host;
    // The host's answer with the art package.
    std::shared_ptr<const platform::host::FileResponse> artResponse;

private:
    void fetchArt() {
        // The listener must be in place before the file is requested, and it is removed again so
        // that later loads do not replace artResponse.
        const auto token = host->server().addEventListener(
            platform::host::ApiFileLoadEvent::COMPLETE, [this](platform::events::Event& event) {
                artResponse = event.as<platform::host::ApiFileLoadEvent>().response;
                if (!artResponse->failure.empty()) {
                    throw std::logic_error("the UI kit's art did not load: " + artResponse->failure);
                }
            });
        host->server().loadFile({"UiArt", "uikit.art.xml", platform::host::FileRequest::PACKAGE_CONTENT});
        // The answer arrives while the host is pumped. If it still has not come afterwards, the
        // check below throws, so no test runs without its art.
        host->pumpUntilIdle();
        host->server().removeEventListener(token);
        if (!artResponse) {
            throw std::logic_error("the host did not answer uikit.art.xml");
        }
        // Drops the entries made by loading the art, so that tests see only what they cause
        // themselves.
        host->log().clearEntries();
    }

    std::unique_ptr<platform::display::InputRouter> router;
    std::unique_ptr<platform::display::InputInjector> injector;
};

}  // namespace ui_test
