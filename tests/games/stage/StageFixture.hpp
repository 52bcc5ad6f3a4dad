#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/StageReference.hpp"
#include "platform/art/ArtLibrary.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/ICorvidApi.hpp"
#include "platform/time/Clock.hpp"

namespace stage_test {

// The host's class lookup over an art library of the test's own.
class FakeDomain : public platform::host::IApplicationDomain {
public:
    explicit FakeDomain(platform::art::ClassRegistry& classes) : library(classes) {}

    bool hasDefinition(std::string_view className) const override { return library.hasDefinition(className); }
    std::shared_ptr<platform::display::DisplayObject> createInstance(std::string_view className) override {
        return library.createInstance(className);
    }

    platform::art::ArtLibrary library;
};

class FakeServer : public platform::host::IApiServer {
public:
    explicit FakeServer(platform::art::ClassRegistry& classes) : domain(classes) {}

    void loadFile(const platform::host::FileRequest&) override { unused("loadFile"); }
    void sendPacket(const platform::host::PacketRequest&) override { unused("sendPacket"); }
    platform::host::IAdHocPackets& adHocPackets() override { unused("adHocPackets"); }
    platform::host::IApplicationDomain& applicationDomain() override { return domain; }

    [[noreturn]] static void unused(std::string_view member) {
        throw std::logic_error("the fake host has no " + std::string(member));
    }

    FakeDomain domain;
};

// Only the host's server, whose class lookup the asset registry uses.
class FakeHost : public platform::host::ICorvidApi {
public:
    explicit FakeHost(platform::art::ClassRegistry& classes) : server_(classes) {}

    platform::host::IApiServer& server() override { return server_; }
    FakeDomain& domain() { return server_.domain; }

    platform::host::IApiStatus& status() override { FakeServer::unused("status"); }
    platform::host::IApiBanking& banking() override { FakeServer::unused("banking"); }
    platform::host::IApiSounds& sounds() override { FakeServer::unused("sounds"); }
    platform::host::ILocalized& localized() override { FakeServer::unused("localized"); }
    platform::host::IStorage& storage() override { FakeServer::unused("storage"); }
    platform::host::ISession& session() override { FakeServer::unused("session"); }
    platform::host::IPreloader& preloader() override { FakeServer::unused("preloader"); }
    platform::host::IModuleInformation& moduleInformation() override {
        FakeServer::unused("moduleInformation");
    }
    platform::events::EventDispatcher& hostNotifications() override {
        FakeServer::unused("hostNotifications");
    }
    std::shared_ptr<platform::display::DisplayObjectContainer> gameStage() override {
        FakeServer::unused("gameStage");
    }
    platform::host::IDeviceDialogs& deviceDialogs() override { FakeServer::unused("deviceDialogs"); }
    platform::host::ICasinoSettings& casinoSettings() override { FakeServer::unused("casinoSettings"); }
    std::shared_ptr<platform::display::DisplayObjectContainer> frame() override {
        FakeServer::unused("frame");
    }

private:
    FakeServer server_;
};

inline std::filesystem::path tablePackage() {
    const char* fixtures = std::getenv("PP_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "art" / "table" / "table.art.xml";
}

// A runtime stage with the game container on it, a fake host, and the broker, the registry and the
// stage holder started afresh for every test.
class StageTest : public ::testing::Test {
protected:
    using StageReference = brx::corvid::games::framework::StageReference;
    using Loader = brx::corvid::games::components::loader::TheMostIntelligentLoader;

    StageTest() { resetHolders(); }
    ~StageTest() override { resetHolders(); }

    static void resetHolders() {
        StageReference::reset();
        brx::corvid::games::framework::Broker::instance().dispose();
        Loader::instance().dispose();
        brx::corvid::games::framework::CorvidReference::reset();
    }

    // The screen (os, stage size, full-screen size), then the holder set on the container.
    void setScreen(std::string os, int width, int height, int fullWidth = 800, int fullHeight = 480) {
        stage->setOs(std::move(os));
        stage->setStageSize(width, height);
        stage->setFullScreenSize(fullWidth, fullHeight);
        StageReference::setStage(container);
    }

    void useHost() { brx::corvid::games::framework::CorvidReference::setCorvid(host); }

    platform::time::Clock clock;
    std::shared_ptr<platform::display::Stage> stage = platform::display::Stage::create(clock);
    std::shared_ptr<platform::display::Sprite> container =
        stage->addChild(platform::display::Sprite::create());
    platform::art::ClassRegistry classes;
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>(classes);
};

}  // namespace stage_test
