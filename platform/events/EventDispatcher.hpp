#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/lang/Connection.hpp"
#include "platform/lang/CodeDomain.hpp"
#include "platform/lang/Delegate.hpp"

namespace platform::events {

// Keeps listeners by event type and calls them when an event is dispatched to this object.
//
// Order: larger priority first, equal priorities in the order they were added. A listener made from
// an (object, member function) pair is added once per type and capture flag; adding it again returns
// the first token and keeps the first priority. Lambdas have no identity: each add is a new listener,
// removed by its token.
//
// Owners: a listener made from an (object, member function) pair belongs to its object, taken as the
// whole object whatever base it is named through (so a listener added in a constructor or
// destructor belongs to the part being built or torn down). removeEventListeners(owner) removes
// all an owner added, of every type and phase, in one call; a listener given as a Listener value
// (a lambda, or a pair already made into one) belongs to no one.
//
// Propagation: propagationPath() names the ancestors an event travels through (none by default).
// The ancestors' capture listeners run from the root down, then the target's own non-capture
// listeners, then, if the event bubbles, the ancestors' non-capture listeners from the parent up.
// Capture listeners run in no other phase, not even on the target. stopPropagation() lets the current
// object's listeners finish; stopImmediatePropagation() stops at once.
//
// Re-entrancy: a dispatch takes its path and the listeners of every object on it before the first
// listener runs, and holds them until it returns. A listener added meanwhile waits for the next
// dispatch; one removed meanwhile is not called; destroying a dispatcher removes all of its listeners.
// So listeners may add, remove, dispatch, detach and release anything, this object included. Without
// ancestors a dispatch allocates nothing.
//
// An event that already has a target (it is being dispatched, or was before) is cloned and the clone
// dispatched, leaving the target and currentTarget the first dispatch sees as they are.
//
// Nothing is caught: an exception from a listener ends the dispatch and reaches the caller, the event
// is left outside any phase and the dispatcher is as usable as before.
class EventDispatcher {
public:
    using Listener = lang::Delegate<void(Event&)>;
    // Names one added listener; 0 names none. Unique across all dispatchers.
    using ListenerToken = std::uint64_t;

    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Throws std::invalid_argument for an empty listener or one made from a null object.
    ListenerToken addEventListener(std::string_view type, Listener listener, bool useCapture = false,
                                   int priority = 0);

    template <class T, class Base>
    ListenerToken addEventListener(std::string_view type, T* object, void (Base::*handler)(Event&),
                                   bool useCapture = false, int priority = 0) {
        return add(type, pairListener(object, handler), useCapture, priority, ownerKey(object));
    }

    // As addEventListener, the listener ending when the connection does; an owner keeps it in its
    // lang::ConnectionList (see there). A connection that outlives this dispatcher ends nothing.
    lang::Connection connect(std::string_view type, Listener listener, bool useCapture = false,
                             int priority = 0) {
        return connection(addEventListener(type, std::move(listener), useCapture, priority));
    }

    // A pair added before is one listener: ending any connection to it removes it.
    template <class T, class Base>
    lang::Connection connect(std::string_view type, T* object, void (Base::*handler)(Event&),
                             bool useCapture = false, int priority = 0) {
        return connection(addEventListener(type, object, handler, useCapture, priority));
    }

    // False when no listener has that token (any more).
    bool removeEventListener(ListenerToken token);
    // Removes the listener made from the same (object, member function) pair; false when there is none.
    bool removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false);

    template <class T, class Base>
    bool removeEventListener(std::string_view type, T* object, void (Base::*handler)(Event&),
                             bool useCapture = false) {
        return removeEventListener(type, pairListener(object, handler), useCapture);
    }

    // Removes every listener the object added here; false when there was none.
    template <class T>
    bool removeEventListeners(const T* owner) {
        return removeOwned(ownerKey(owner));
    }
    // Whether the object has a listener here, of any type.
    template <class T>
    bool hasEventListenersOf(const T* owner) const {
        return hasOwned(ownerKey(owner));
    }

    // Removes, from every dispatcher, each listener added while the domain's code ran.
    static void removeDomainListeners(lang::DomainTag domain);

    bool hasEventListener(std::string_view type) const;
    // True when this object or an ancestor on its propagation path has a listener for `type`.
    bool willTrigger(std::string_view type) const;

    // Runs the listeners; false when one of them prevented the default.
    bool dispatchEvent(Event& event);

protected:
    struct PropagationPath {
        // Nearest first, none null.
        std::vector<std::shared_ptr<EventDispatcher>> ancestors;
        // This object itself when it is shared-owned, so that it outlives a listener releasing it and
        // event.target() stays valid up to the root.
        std::shared_ptr<const void> self;
    };

    // What a dispatch to this object travels through; asked once per dispatch and by willTrigger().
    // The dispatch holds the references until it returns.
    virtual PropagationPath propagationPath() const { return {}; }

private:
    struct Registration {
        Listener listener;
        ListenerToken token;
        int priority;
        bool useCapture;
        // The object the listener belongs to, or null.
        const void* owner;
        // The code domain that added it, whose code the listener runs in.
        lang::DomainTag domain = 0;
        bool removed = false;
    };
    using Registrations = std::vector<std::shared_ptr<Registration>>;
    // What a dispatch iterates: the list as it was when the dispatch began.
    using Snapshot = std::shared_ptr<const Registrations>;

    struct TypeHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view type) const noexcept {
            return std::hash<std::string_view>{}(type);
        }
    };
    // Lists are shared with running dispatches and copied before a change while they are.
    using ListenerMap =
        std::unordered_map<std::string, std::shared_ptr<Registrations>, TypeHash, std::equal_to<>>;

    class DispatchScope;

    // Identity by the object the handler is called on, whatever pointer type it is given as.
    template <class T, class Base>
    static Listener pairListener(T* object, void (Base::*handler)(Event&)) {
        return Listener(static_cast<Base*>(object), handler);
    }
    // The whole object, so that an owner named through any of its bases is one owner.
    template <class T>
    static const void* ownerKey(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return object;
        }
    }

    ListenerToken add(std::string_view type, Listener listener, bool useCapture, int priority,
                      const void* owner);
    lang::Connection connection(ListenerToken token);
    bool removeOwned(const void* owner);
    bool hasOwned(const void* owner) const;
    Snapshot snapshot(std::string_view type) const;
    void unregister(ListenerMap::iterator slot, std::size_t index);
    // The list itself when no dispatch holds it, else a copy put in its place.
    static Registrations& writable(std::shared_ptr<Registrations>& list);
    static Registrations::const_iterator findPair(const Registrations& list, const Listener& listener,
                                                  bool useCapture);
    static void requireCallable(std::string_view type, const Listener& listener);
    static std::unique_ptr<Event> freshCopy(const Event& event);
    static void notify(const Snapshot& listeners, Event& event, EventDispatcher* node, Event::Phase phase);

    ListenerMap listeners_;
    // Made on the first connect; connections hold it weakly, so they know when this is gone.
    std::shared_ptr<EventDispatcher*> lifeline_;
};

}  // namespace platform::events
