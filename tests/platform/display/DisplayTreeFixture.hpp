#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Event.hpp"
#include "platform/time/Clock.hpp"

namespace display_test {

using namespace platform::display;
using platform::events::Event;
using platform::time::Clock;
using Log = std::vector<std::string>;

inline std::shared_ptr<Sprite> sprite(std::string name) {
    auto made = Sprite::create();
    made->setName(std::move(name));
    return made;
}

// A sprite that draws a rectangle of its own space and so takes the pointer there.
inline std::shared_ptr<Sprite> filled(std::string name, double x, double y, double width, double height) {
    auto made = sprite(std::move(name));
    made->graphics().beginFill(0x808080);
    made->graphics().drawRect(x, y, width, height);
    made->graphics().endFill();
    return made;
}

// A shape filled over the given rectangle of its own space.
inline std::shared_ptr<Shape> box(std::string name, double x, double y, double width, double height) {
    auto made = Shape::create();
    made->setName(std::move(name));
    made->graphics().beginFill(0x336699);
    made->graphics().drawRect(x, y, width, height);
    made->graphics().endFill();
    return made;
}

inline std::string nameOf(const platform::events::EventDispatcher* dispatcher) {
    const auto* node = dynamic_cast<const DisplayObject*>(dispatcher);
    return node ? node->name() : "?";
}

// Writes "<type> <target>@<current target>" for every event of `type` that reaches `node`.
inline void record(DisplayObject& node, std::string_view type, Log& log, bool useCapture = false) {
    node.addEventListener(
        type,
        [&log](Event& event) {
            log.push_back(event.type() + " " + nameOf(event.target()) + "@" + nameOf(event.currentTarget()));
        },
        useCapture);
}

// A stage on a clock of its own, so that frame counts and rates start afresh in every test.
class StageFixture {
protected:
    StageFixture() { stage->setName("stage"); }

    Clock clock;
    std::shared_ptr<Stage> stage = Stage::create(clock);
};

}  // namespace display_test
