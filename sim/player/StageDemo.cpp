/*
 * Finds what a game's stage shows by name, taps or holds it, and runs the game's frames until the
 * effects have played out. Named taps go through pointOf(), which a game may override, and end in
 * tapAt(); holdAt() takes a point directly. All waiting comes down to runUntil(), the one place
 * where frames are run and the frame callback is called. Time is counted in frames of the stage's
 * rate, not by a clock.
 */
#include "sim/player/StageDemo.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/display/InputInjector.hpp"
#include "platform/display/SimpleButton.hpp"

namespace sim::player {

namespace {

// Long enough for a deal's cards, the dealer's draw and the result, or a chip's flight, to play out.
constexpr double SETTLE_MS = 2500;

platform::display::Point middle(const platform::display::Rectangle& bounds) {
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

}  // namespace

StageDemo::StageDemo(PlayerHost& player, Watch watch, Frame frame)
    : player_(player), watch_(std::move(watch)), frame_(std::move(frame)) {}

std::shared_ptr<platform::display::DisplayObject> StageDemo::findShown(
    platform::display::DisplayObjectContainer& in, std::string_view name) {
    for (int i = 0; i < in.numChildren(); ++i) {
        auto child = in.getChildAt(i);
        // Skips the whole subtree, so a visible node inside a hidden container is not found.
        // Visibility of the starting container itself is not checked.
        if (!child->visible()) {
            continue;
        }
        // Tested before descending, so a container wins over a node of the same name inside it.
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

platform::display::Rectangle StageDemo::boundsOf(platform::display::Stage& stage, std::string_view name) {
    const auto node = findShown(stage, name);
    return node ? node->getBounds(&stage) : platform::display::Rectangle{};
}

std::optional<platform::display::Point> StageDemo::shownPoint(platform::display::Stage& stage,
                                                              std::string_view name) {
    const auto node = findShown(stage, name);
    if (!node) {
        return std::nullopt;
    }
    const auto bounds = node->getBounds(&stage);
    // An empty size means the node draws nothing itself, which leaves only a button's hit area to
    // aim at.
    if (bounds.width > 0 && bounds.height > 0) {
        return middle(bounds);
    }
    const auto* button = dynamic_cast<const platform::display::SimpleButton*>(node.get());
    if (button == nullptr || !button->hitTestState()) {
        return std::nullopt;
    }
    const auto& hit = *button->hitTestState();
    // The hit area is measured in its own space, and its middle is then mapped to the stage
    // through the button.
    return node->localToGlobal(middle(hit.getBounds(&hit)));
}

bool StageDemo::shown(std::string_view name) {
    // Uses the same lookup as tap(), so an override of pointOf() changes both alike.
    return pointOf(name).has_value();
}

void StageDemo::tap(std::string_view name, std::string_view step) {
    const auto at = pointOf(name);
    if (!at) {
        throw std::runtime_error("the table shows no " + std::string(name) + " to tap for the " +
                                 std::string(step));
    }
    tapAt(*at, step);
}

std::optional<platform::display::Point> StageDemo::pointOf(std::string_view name) {
    return shownPoint(player_.stage(), name);
}

void StageDemo::tapAt(const platform::display::Point& at, std::string_view step) {
    platform::display::InputInjector(player_.input()).tap(at);
    // The input is settled before frames run, for a press and for a release alike.
    player_.settle();
    runOut();
    told(step);
}

void StageDemo::holdAt(const platform::display::Point& at, double ms, std::string_view step) {
    platform::display::InputInjector input(player_.input());
    input.press(at);
    player_.settle();
    // Frames run between press and release, so the game sees the press last for that long.
    runFor(ms);
    input.release(at);
    player_.settle();
    runOut();
    told(step);
}

void StageDemo::runFor(double ms) {
    // A condition that never holds makes runUntil() go on to its limit or the game's end.
    runUntil([] { return false; }, ms);
}

bool StageDemo::runUntil(const std::function<bool()>& done, double ms) {
    // At 25 frames a second a frame is 40 ms, so 2500 ms runs 63 frames: the last starts at 2480.
    const double frameMs = 1000.0 / player_.stage().frameRate();
    for (double passed = 0; passed < ms && !player_.ended(); passed += frameMs) {
        // Checked before the frame, so a condition that already holds costs none.
        if (done()) {
            return true;
        }
        player_.frame();
        // The callback is optional, and calling an empty std::function would throw.
        if (frame_) {
            frame_();
        }
    }
    // Asked once more, as the last frame may have brought it about.
    return done();
}

void StageDemo::told(std::string_view step) {
    log_.info("{0}", {step});
    if (watch_) {
        watch_(step);
    }
}

void StageDemo::runOut() {
    runFor(SETTLE_MS);
}

}  // namespace sim::player
