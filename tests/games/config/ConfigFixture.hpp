#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/GameInfoReference.hpp"
#include "games/framework/ModuleInfo.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"
#include "games/utils/RegionIndex.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/Document.hpp"
#include "platform/xml/ElementBuilder.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"

namespace config_test {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::GameInfoReference;
using brx::corvid::games::framework::ModuleInfo;
using brx::corvid::games::framework::ModuleReference;
using brx::corvid::games::framework::server::Publisher;
using brx::corvid::games::framework::server::TransportLayer;
using brx::corvid::games::logicblocks::publishers::NeoLoadServerCore;
using brx::corvid::games::utils::RegionIndex;
using platform::host::FileResponse;

using test_support::PublicationRecorder;
using test_support::StandInPublisher;

// Every test starts with a fresh broker, holders, region index and clock, and leaves none behind.
class ConfigTest : public ::testing::Test {
protected:
    static constexpr std::string_view BUCKET = "bj-art-1";

    void SetUp() override { resetAll(); }
    void TearDown() override {
        // The broker first: its disposal may still write to the host's storage.
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        host_.reset();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
    }

    static void resetAll() {
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
    }

    // The host and the game-set record, as the start-up object leaves them.
    void startModule() {
        sim::host::LocalHostSetup setup;
        setup.storage = stored_;
        host_ = sim::host::LocalHost::create(std::move(setup));
        CorvidReference::setCorvid(host_);
        platform::xml::ElementBuilder gameSet("gameset");
        gameSet.appendChild("art").setAttribute("id", BUCKET);
        ModuleReference::setModuleInfo(std::make_shared<const ModuleInfo>(gameSet.node()));
    }

    // Puts a value in the host's store behind the module's back, so that it is not one of writes().
    void store(std::string_view bucket, std::string_view key, std::string_view value) {
        stored_->saveData(bucket, key, value);
    }

    // What the module wrote to the host's storage, in order.
    std::vector<std::string> writes() const { return host_->log().entriesStartingWith("storage.saveData "); }
    static std::string write(std::string_view bucket, std::string_view key, std::string_view text) {
        return "storage.saveData bucket=" + std::string(bucket) + " key=" + std::string(key) +
               " text=" + std::string(text);
    }

    // Stands in for the loader.
    static std::shared_ptr<StandInPublisher> loader() {
        return StandInPublisher::registered(NeoLoadServerCore::PUBLISHER_NAME,
                                            {std::string(NeoLoadServerCore::SERVICE_CONFIG_RECEIVED),
                                             std::string(NeoLoadServerCore::SERVICE_RULESET_RECEIVED)});
    }

    // The host's answer for an XML file.
    static NeoLoadServerCore::FileArrival xmlFile(const std::string& url, const std::string& xml) {
        auto response = std::make_shared<FileResponse>();
        response->request.id = "file";
        response->request.url = url;
        response->xml = platform::xml::Document::parse(xml).root();
        return response;
    }
    static NeoLoadServerCore::FileArrival failedFile(const std::string& url, const std::string& failure) {
        auto response = std::make_shared<FileResponse>();
        response->request.url = url;
        response->failure = failure;
        return response;
    }

    // An answer that claims success but carries no document.
    static NeoLoadServerCore::FileArrival noDocument(const std::string& url) {
        auto response = std::make_shared<FileResponse>();
        response->request.url = url;
        return response;
    }

    static void deliver(Publisher& from, std::string_view service, NeoLoadServerCore::FileArrival file) {
        TransportLayer record{platform::lang::Any(std::move(file))};
        Diplomat::syndicate(from, service, &record);
    }

    std::shared_ptr<sim::host::LocalHost> host_;

private:
    std::shared_ptr<sim::host::MemoryStorage> stored_ = std::make_shared<sim::host::MemoryStorage>();
};

}  // namespace config_test
