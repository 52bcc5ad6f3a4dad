#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "games/framework/ModuleTeardown.hpp"
#include "sim/catalogue/GameSets.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/ScriptedTableServer.hpp"
#include "sim/modules/MinimalGame.hpp"
#include "support/ModuleTearDown.hpp"

namespace test_support {

// The minimal game from its demo scenario's folder, served as the local host's files, with the
// server giving the scenario's answer to its "Refresh". Every test starts from empty singletons, must
// end without faults or violations, and leaves nothing behind.
class MinimalGameFixture : public ::testing::Test {
protected:
    static std::filesystem::path scenario() { return std::filesystem::path(PP_SCENARIOS) / "minimal"; }

    void SetUp() override {
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
        makeModule();
    }

    void TearDown() override { tearDownModule(host, game); }

    // The module stopped and started again inside one test: the run so far ends as a test's end does,
    // then a new host and module begin on the fresh framework.
    void restart() {
        tearDownModule(host, game);
        makeModule();
    }

    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<sim::modules::MinimalGame> game;

private:
    void makeModule() {
        auto table = std::make_shared<sim::host::ScriptedTableServer>();
        table->addFile("Refresh", scenario() / "answers/refresh.xml");
        sim::host::LocalHostSetup setup;
        setup.files = std::make_shared<sim::host::FolderFileSource>(scenario() / "files");
        setup.table = table;
        setup.gameSetXml = std::string(sim::catalogue::GameSets::MINIMAL);
        host = sim::host::LocalHost::create(std::move(setup));
        game = std::make_shared<sim::modules::MinimalGame>();
    }
};

}  // namespace test_support
