#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace events_test {

using platform::events::Event;
using platform::events::EventDispatcher;
using Listener = EventDispatcher::Listener;
using Log = std::vector<std::string>;

// An event with a field of its own, as the input layers will have.
class PointerEvent : public Event {
public:
    static constexpr std::string_view PRESS = "press";

    explicit PointerEvent(int x, bool bubbles = true) : Event(PRESS, bubbles, true), x(x) {}

    std::unique_ptr<Event> clone() const override { return std::make_unique<PointerEvent>(*this); }
    std::string toString() const override {
        return formatToString("PointerEvent", " x=" + std::to_string(x));
    }

    int x;
};

// A subclass that forgot to override clone().
class ForgetfulEvent : public Event {
public:
    ForgetfulEvent() : Event(CHANGE) {}
};

// Something with a handler, for listeners made from (object, member function).
class Handler {
public:
    Handler(std::string name, Log& log) : name(std::move(name)), log(log) {}
    virtual ~Handler() = default;

    void onEvent(Event&) { log.push_back(name); }

    std::string name;
    Log& log;
};

// A listener that appends `entry` to `log`.
inline Listener note(Log& log, std::string entry) {
    return [&log, entry = std::move(entry)](Event&) { log.push_back(entry); };
}

// A display node in miniature: it owns its children, holds its parent weakly and hands out strong
// references for its propagation path.
class Node : public EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    explicit Node(std::string name) : name(std::move(name)) {}

    static std::shared_ptr<Node> make(std::string name) { return std::make_shared<Node>(std::move(name)); }

    std::shared_ptr<Node> addChild(std::string childName) {
        auto child = make(std::move(childName));
        child->parent = weak_from_this();
        children.push_back(child);
        return child;
    }

    void removeChildren() {
        for (const auto& child : children) {
            child->parent.reset();
        }
        children.clear();
    }

    // The name of a node, for logs.
    static std::string nameOf(const EventDispatcher* dispatcher) {
        const auto* node = dynamic_cast<const Node*>(dispatcher);
        return node ? node->name : "?";
    }

    std::string name;
    std::weak_ptr<Node> parent;
    std::vector<std::shared_ptr<Node>> children;

protected:
    PropagationPath propagationPath() const override {
        PropagationPath path{.ancestors = {}, .self = weak_from_this().lock()};
        for (auto node = parent.lock(); node; node = node->parent.lock()) {
            path.ancestors.push_back(node);
        }
        return path;
    }
};

}  // namespace events_test
