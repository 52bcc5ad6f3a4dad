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

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "platform/art/LoadedPackage.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/ApiFileLoadEvent.hpp"
#include "platform/host/FileRequest.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/time/Clock.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"

namespace stage_test {

inline std::filesystem::path tablePackage() {
    const char* fixtures = std::getenv("PP_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "art" / "table" / "table.art.xml";
}

// A runtime stage with the game container on it, the local host serving the table package's folder, and the
// broker, the registry and the stage holder started afresh for every test.
class StageTest : public ::testing::Test {
protected:
    using StageReference = brx::corvid::games::framework::StageReference;
    using Loader = brx::corvid::games::components::loader::TheMostIntelligentLoader;

    StageTest() { resetHolders(); }
    ~StageTest() override { resetHolders(); }

    static void resetHolders() { brx::corvid::games::framework::ModuleTeardown::startAfresh(); }

    // The screen (os, stage size, full-screen size), then the holder set on the container.
    void setScreen(std::string os, int width, int height, int fullWidth = 800, int fullHeight = 480) {
        stage->setOs(std::move(os));
        stage->setStageSize(width, height);
        stage->setFullScreenSize(fullWidth, fullHeight);
        StageReference::setStage(container);
    }

    void useHost() { brx::corvid::games::framework::CorvidReference::setCorvid(host); }

    // The host fetches the request's file from the table package's folder; its answer, once the loop has run.
    std::shared_ptr<const platform::host::FileResponse> fetch(const platform::host::FileRequest& request) {
        std::shared_ptr<const platform::host::FileResponse> answer;
        const auto token = host->server().addEventListener(
            platform::host::ApiFileLoadEvent::COMPLETE, [&answer](platform::events::Event& event) {
                answer = event.as<platform::host::ApiFileLoadEvent>().response;
            });
        host->server().loadFile(request);
        host->pumpUntilIdle();
        host->server().removeEventListener(token);
        if (!answer) {
            throw std::logic_error("the host did not answer " + request.url);
        }
        return answer;
    }

    // Whether a package the host has loaded made the node from that symbol.
    bool hostMade(const platform::display::DisplayObject& node, std::string_view symbol) const {
        return host->localServer().localApplicationDomain().library().isInstanceOf(node, symbol);
    }

    platform::time::Clock clock;
    std::shared_ptr<platform::display::Stage> stage = platform::display::Stage::create(clock);
    std::shared_ptr<platform::display::Sprite> container =
        stage->addChild(platform::display::Sprite::create());
    std::shared_ptr<sim::host::LocalHost> host = makeHost();

private:
    static std::shared_ptr<sim::host::LocalHost> makeHost() {
        sim::host::LocalHostSetup setup;
        setup.files = std::make_shared<sim::host::FolderFileSource>(tablePackage().parent_path());
        return sim::host::LocalHost::create(std::move(setup));
    }
};

}  // namespace stage_test
