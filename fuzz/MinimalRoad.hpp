#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/framework/ModuleTeardown.hpp"
#include "platform/xml/XmlError.hpp"
#include "sim/catalogue/GameSets.hpp"
#include "sim/host/FileNotServed.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/ScriptedTableServer.hpp"
#include "sim/modules/MinimalGame.hpp"

namespace fuzz {

// The demo's minimal game, with some of its files, or its Refresh answer, replaced by the input.
struct MinimalRoadInput {
    std::map<std::string, std::string, std::less<>> files;  // by the name the module asks for
    std::string refresh;                                    // empty: the demo's own answer
};

// The demo's files, but those named in `overrides` come from memory.
class OverlaidFiles : public sim::host::FileSource {
public:
    OverlaidFiles(const std::filesystem::path& root,
                  std::map<std::string, std::string, std::less<>> overrides)
        : folder_(root), overrides_(std::move(overrides)), root_(root) {}

    sim::host::SourcedFile read(std::string_view name) const override {
        const auto found = overrides_.find(name);
        if (found == overrides_.end()) {
            return folder_.read(name);
        }
        const auto* bytes = reinterpret_cast<const std::byte*>(found->second.data());
        return {.bytes = {bytes, bytes + found->second.size()},
                .folder = std::filesystem::canonical(root_ / name).parent_path()};
    }

private:
    sim::host::FolderFileSource folder_;
    std::map<std::string, std::string, std::less<>> overrides_;
    std::filesystem::path root_;
};

inline std::filesystem::path scenarioFolder() {
    return std::filesystem::path(PP_SOURCE_DIR) / "sim/scenario/scenarios/minimal";
}

// Starts the game, lets it settle, stops it and lets go of everything. Bad input may make the
// module throw whatever it throws; crashes, leaks, undefined behaviour and hangs are what is sought.
inline void runMinimalRoad(MinimalRoadInput input) {
    using brx::corvid::games::framework::ModuleTeardown;
    ModuleTeardown::startAfresh();
    ModuleTeardown::resetTime();
    {
        auto table = std::make_shared<sim::host::ScriptedTableServer>();
        if (input.refresh.empty()) {
            table->addFile("Refresh", scenarioFolder() / "answers/refresh.xml");
        } else {
            try {
                table->add("Refresh", input.refresh);
            } catch (const platform::xml::XmlError&) {
                // The stand-in server sends XML only.
                return;
            }
        }
        sim::host::LocalHostSetup setup;
        setup.files = std::make_shared<OverlaidFiles>(scenarioFolder() / "files", std::move(input.files));
        setup.table = table;
        setup.gameSetXml = std::string(sim::catalogue::GameSets::MINIMAL);
        setup.balance = 1050;
        auto host = sim::host::LocalHost::create(std::move(setup));
        auto game = std::make_shared<sim::modules::MinimalGame>();
        try {
            host->startModule(game);
            host->pumpUntilIdle();
            host->stopModule();
            host->pumpUntilIdle();
        } catch (const std::exception&) {
            // Refused, as bad input should be.
        }
        ModuleTeardown::startAfresh();
        game.reset();
        host.reset();
    }
    ModuleTeardown::resetTime();
}

}  // namespace fuzz
