#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArtFixture.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/PackageModel.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/art/SymbolClass.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace art_test {

// A stage on a clock of its own, ticking every 100 ms, and a class registry of the test's own.
class ArtRuntimeFixture : public ::testing::Test {
protected:
    static constexpr const char* kScores = "brx.corvid.tablegames.silverdeal.Scores";
    static constexpr const char* kScoreClip = "brx.corvid.tablegames.silverdeal.ScoreClip";
    static constexpr const char* kPlaque = "brx.corvid.tablegames.silverdeal.Plaque";

    ArtRuntimeFixture() { stage->setFrameRate(10); }

    void tick(int ticks = 1) { clock.advance(100.0 * ticks); }

    static const platform::art::PackageModel& table() {
        static const platform::art::PackageModel model =
            platform::art::PackageReader::readFile(tableFolder() / "table.art.xml");
        return model;
    }

    platform::time::Clock clock;
    std::shared_ptr<platform::display::Stage> stage = platform::display::Stage::create(clock);
    platform::art::ClassRegistry classes;
};

// A clip class that logs what its frame scripts see: "<frame>:<the names of its children>".
class LoggingClip : public platform::display::MovieClip, public platform::art::SymbolClass {
public:
    explicit LoggingClip(std::vector<std::string>& log) : log_(log) {}

    void symbolReady() override {
        log_.push_back("ready:" + childNames());
        for (int frame = 1; frame <= totalFrames(); ++frame) {
            addFrameScript(frame,
                           [this, frame] { log_.push_back(std::to_string(frame) + ":" + childNames()); });
        }
    }

    std::string childNames() const {
        std::string names;
        for (const auto& child : children()) {
            names += (names.empty() ? "" : ",") + child->name();
        }
        return names;
    }

private:
    std::vector<std::string>& log_;
};

}  // namespace art_test
