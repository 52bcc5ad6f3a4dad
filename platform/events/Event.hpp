#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace platform::events {

class EventDispatcher;

// Something that happened, handed to listeners by EventDispatcher::dispatchEvent(). Subclasses add
// their own fields and override clone() and toString() to carry them.
//
// target() stays set once the event has been dispatched; that is how a dispatcher knows to send a
// clone instead the next time, so that the first dispatch's targets are never overwritten.
class Event {
public:
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view CANCEL = "cancel";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view INIT = "init";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view RESIZE = "resize";

    // The numbers are the ones scripts see.
    enum class Phase : std::uint8_t { none = 0, capturing = 1, atTarget = 2, bubbling = 3 };

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;
    Event& operator=(const Event&) = delete;

    const std::string& type() const noexcept { return type_; }
    bool bubbles() const noexcept { return bubbles_; }
    bool cancelable() const noexcept { return cancelable_; }
    // The object the event was dispatched to; null until then.
    EventDispatcher* target() const noexcept { return target_; }
    // The object whose listeners are running; null outside a dispatch.
    EventDispatcher* currentTarget() const noexcept { return currentTarget_; }
    Phase eventPhase() const noexcept { return phase_; }

    // A new, undispatched event of the same dynamic type with the same fields. Every subclass with
    // fields of its own overrides it.
    virtual std::unique_ptr<Event> clone() const;
    // [Event type="change" bubbles=false cancelable=false eventPhase=2]
    virtual std::string toString() const;

    // The listeners of the current object still run; no object after it is reached.
    void stopPropagation() noexcept { propagationStopped_ = true; }
    // No listener after the calling one runs.
    void stopImmediatePropagation() noexcept { propagationStopped_ = immediatePropagationStopped_ = true; }
    // Has no effect on an event that is not cancelable.
    void preventDefault() noexcept {
        if (cancelable_) {
            defaultPrevented_ = true;
        }
    }
    bool isDefaultPrevented() const noexcept { return defaultPrevented_; }

    // This event as the subclass a listener expects; an error naming both types when it is not one.
    template <class E>
    requires std::derived_from<E, Event> E& as() { return const_cast<E&>(std::as_const(*this).as<E>()); }

    template <class E>
    requires std::derived_from<E, Event>
    const E& as() const {
        if (const auto* event = dynamic_cast<const E*>(this)) {
            return *event;
        }
        throwNotA(typeid(E));
    }

protected:
    // Copies the fields, not the dispatch state: the copy has not been dispatched.
    Event(const Event& other);

    // toString() for subclasses: their class name, then their own fields written as " name=value".
    std::string formatToString(std::string_view className, std::string_view ownFields = {}) const;

private:
    friend class EventDispatcher;

    [[noreturn]] void throwNotA(const std::type_info& wanted) const;

    std::string type_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    Phase phase_ = Phase::none;
    bool bubbles_;
    bool cancelable_;
    bool propagationStopped_ = false;
    bool immediatePropagationStopped_ = false;
    bool defaultPrevented_ = false;
};

}  // namespace platform::events
