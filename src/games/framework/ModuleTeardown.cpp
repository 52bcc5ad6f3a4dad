#include "games/framework/ModuleTeardown.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/components/ui/factories/TextFieldAbstractFactory.hpp"
#include "games/components/ui/factories/VectorStringFactory.hpp"
#include "games/components/ui/resizeable/TextFieldGroupIndex.hpp"
#include "games/dataTypes/FormattingConfig.hpp"
#include "games/dataTypes/TextfieldConfig.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/GameInfoReference.hpp"
#include "games/framework/KickStart.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/framework/StageReference.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace brx::corvid::games::framework {

namespace {

using Step = void (*)();

void stopTweens() {
    platform::tween::TweenEngine::instance().killAll();
}

void disposeBroker() {
    if (Broker::exists()) {
        Broker::instance().dispose();
    }
}

void disposeAssetRegistry() {
    if (components::loader::TheMostIntelligentLoader::exists()) {
        components::loader::TheMostIntelligentLoader::instance().dispose();
    }
}

// The exit's order: the broker first, since disposing its publishers may still reach what follows.
constexpr std::array<Step, 9> EXIT = {
    stopTweens,
    disposeBroker,
    disposeAssetRegistry,
    StageReference::kill,
    components::ui::factories::TextFieldAbstractFactory::kill,
    dataTypes::FormattingConfig::kill,
    components::ui::factories::VectorStringFactory::kill,
    ModuleReference::kill,
    dataTypes::TextfieldConfig::kill,
};

void clearClassRegistry() {
    platform::art::ClassRegistry::instance().reset();
}

// What the exit keeps, cleared only for a fresh start.
constexpr std::array<Step, 6> KEPT = {
    CorvidReference::reset, KickStart::reset,   GameInfoReference::reset,
    StageReference::reset,  clearClassRegistry, components::ui::resizeable::TextFieldGroupIndex::reset,
};

// What the games added, in the order they added it.
std::vector<Step>& gameSteps() {
    static std::vector<Step> steps;
    return steps;
}

}  // namespace

void ModuleTeardown::addFreshStartStep(Step step) {
    auto& steps = gameSteps();
    if (std::find(steps.begin(), steps.end(), step) == steps.end()) {
        steps.push_back(step);
    }
}

void ModuleTeardown::runExit() {
    for (const Step step : EXIT) {
        step();
    }
}

void ModuleTeardown::startAfresh() {
    runExit();
    for (const Step step : KEPT) {
        step();
    }
    for (const Step step : gameSteps()) {
        step();
    }
}

void ModuleTeardown::resetTime() {
    // The clock first: its reset drops every frame listener, the tween engine's too, which the
    // engine's reset then adds again.
    platform::time::Clock::instance().reset();
    platform::tween::TweenEngine::instance().reset();
}

}  // namespace brx::corvid::games::framework
