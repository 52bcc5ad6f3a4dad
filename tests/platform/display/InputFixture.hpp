#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "DisplayTreeFixture.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/TouchEvent.hpp"

namespace display_test {

inline std::string num(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// "(x, y)" of an event's localX and localY.
template <class E>
std::string localOf(const Event& event) {
    const auto& pointer = event.as<E>();
    return "(" + num(pointer.localX) + ", " + num(pointer.localY) + ")";
}

// The name of the node on the other side of a crossing, "-" for none.
template <class E>
std::string relatedOf(const Event& event) {
    const auto related = event.as<E>().relatedObject.lock();
    return related ? nameOf(related.get()) : "-";
}

using Describe = std::function<std::string(const Event&)>;

// Writes "<type> <target>" and what `describe` adds for each event of `types` that `node` is the target
// of; with `bubbled`, also for those that bubble up to it.
inline void hear(DisplayObject& node, std::initializer_list<std::string_view> types, Log& log,
                 Describe describe = {}, bool bubbled = false) {
    for (const auto type : types) {
        node.addEventListener(type, [&log, describe, bubbled](Event& event) {
            if (!bubbled && event.eventPhase() != Event::Phase::atTarget) {
                return;
            }
            log.push_back(event.type() + " " + nameOf(event.target()) +
                          (describe ? " " + describe(event) : ""));
        });
    }
}

// A stage with its router and an injector on it.
class InputFixture : public StageFixture, public testing::Test {
protected:
    InputRouter router{*stage};
    InputInjector input{router};
    Log log;
};

}  // namespace display_test
