#include "sim/player/BlackjackDemo.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "games/framework/Diplomat.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/SimpleButton.hpp"
#include "tablegames/silverdeal/agents/ConsoleAgent.hpp"
#include "tablegames/silverdeal/table/buttons/BlackjackButton.hpp"

namespace sim::player {

namespace {

using brx::corvid::games::framework::Diplomat;
using brx::corvid::tablegames::silverdeal::agents::ConsoleAgent;

// Long enough for a deal's cards, the dealer's draw and the result to play out.
constexpr double SETTLE_MS = 2500;
// Each round's steps at most: a tutorial, a bet, a deal, insurance, a stand and a rebet.
constexpr int STEPS_PER_ROUND = 8;

}  // namespace

BlackjackDemo::BlackjackDemo(PlayerHost& player, Watch watch, Frame frame)
    : player_(player), watch_(std::move(watch)), frame_(std::move(frame)) {}

void BlackjackDemo::play(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        runOut();
        if (shown(TUTORIAL_CLOSE)) {
            tap(TUTORIAL_CLOSE, "tutorial closed");
        }
        if (shown(REBET)) {
            tap(REBET, "rebet");
        } else {
            tap(BET_AREA, "bet");
        }
        tap(DEAL, "deal");
        for (int step = 0; step < STEPS_PER_ROUND && !shown(DEAL) && !shown(REBET); ++step) {
            if (shown(NO_INSURANCE)) {
                tap(NO_INSURANCE, "insurance refused");
            } else {
                tap(STAND, "stand");
            }
        }
        if (!shown(DEAL) && !shown(REBET)) {
            throw std::runtime_error("round " + std::to_string(round + 1) + " did not end");
        }
    }
}

std::shared_ptr<platform::display::DisplayObject> BlackjackDemo::findShown(
    platform::display::DisplayObjectContainer& in, std::string_view name) {
    for (int i = 0; i < in.numChildren(); ++i) {
        auto child = in.getChildAt(i);
        if (!child->visible()) {
            continue;
        }
        if (child->name() == name) {
            return child;
        }
        if (auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child)) {
            if (auto found = findShown(*container, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

platform::display::Rectangle BlackjackDemo::boundsOf(platform::display::Stage& stage, std::string_view name) {
    const auto node = findShown(stage, name);
    return node ? node->getBounds(&stage) : platform::display::Rectangle{};
}

std::optional<platform::display::Point> BlackjackDemo::tapPoint(platform::display::Stage& stage,
                                                                std::string_view name) {
    const auto middle = [](const platform::display::Rectangle& bounds) {
        return platform::display::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    };
    // A hidden button keeps its node, showing a frame with nothing to tap: the console knows.
    if (name.starts_with("btn_")) {
        if (!Diplomat::isPublisher(ConsoleAgent::PUBLISHER_NAME)) {
            return std::nullopt;
        }
        const auto console = Diplomat::publisherByName<ConsoleAgent>(ConsoleAgent::PUBLISHER_NAME);
        if (!console || !console->built() || !console->shown(name)) {
            return std::nullopt;
        }
        return middle(console->button(name)->target()->getBounds(&stage));
    }
    const auto node = findShown(stage, name);
    if (!node) {
        return std::nullopt;
    }
    const auto bounds = node->getBounds(&stage);
    if (bounds.width > 0 && bounds.height > 0) {
        return middle(bounds);
    }
    const auto* button = dynamic_cast<const platform::display::SimpleButton*>(node.get());
    if (button == nullptr || !button->hitTestState()) {
        return std::nullopt;
    }
    const auto& hit = *button->hitTestState();
    return node->localToGlobal(middle(hit.getBounds(&hit)));
}

bool BlackjackDemo::shown(std::string_view name) {
    return tapPoint(player_.stage(), name).has_value();
}

void BlackjackDemo::tap(std::string_view name, std::string_view step) {
    if (!shown(name)) {
        throw std::runtime_error("the table shows no " + std::string(name) + " to tap for the " + std::string(step));
    }
    platform::display::InputInjector(player_.input()).tap(*tapPoint(player_.stage(), name));
    player_.settle();
    runOut();
    if (watch_) {
        watch_(step);
    }
}

void BlackjackDemo::runOut() {
    const double frameMs = 1000.0 / player_.stage().frameRate();
    for (double passed = 0; passed < SETTLE_MS && !player_.ended(); passed += frameMs) {
        player_.frame();
        if (frame_) {
            frame_();
        }
    }
}

}  // namespace sim::player
