/*
 * Stores listeners in one priority-ordered list per event type and runs them along the propagation
 * path of a dispatched event. Adding and removing go through writable(), which copies a list while
 * a dispatch holds it, so dispatchEvent() can iterate its snapshots while listeners change the
 * originals. Old and copied lists point to the same Registration objects, and the removed flag on
 * these is how a removal reaches a dispatch already running. Listeners added under a code domain
 * also put their dispatcher in a process-wide set, which removeDomainListeners() walks.
 */
#include "platform/events/EventDispatcher.hpp"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <stdexcept>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#include "platform/lang/Any.hpp"

namespace platform::events {

namespace {

// Incremented before use, so the first token is 1 and 0 stays free to mean no listener.
std::atomic<EventDispatcher::ListenerToken> lastToken{0};

// Dispatchers holding a listener that a code domain added: what a domain's sweep visits.
std::unordered_set<EventDispatcher*>& domainDispatchers() {
    static std::unordered_set<EventDispatcher*> dispatchers;
    return dispatchers;
}

}  // namespace

// Marks the event as dispatched to `target` and leaves it outside any phase however the dispatch ends.
class EventDispatcher::DispatchScope {
public:
    // The target is not reset by the destructor: dispatchEvent() reads it to see that this event
    // needs a clone next time.
    DispatchScope(Event& event, EventDispatcher* target) noexcept : event_(event) { event_.target_ = target; }
    ~DispatchScope() {
        event_.currentTarget_ = nullptr;
        event_.phase_ = Event::Phase::none;
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    Event& event_;
};

// A running dispatch may still hold these lists through its snapshots. The flag makes notify()
// skip what is left of them once this object is gone.
EventDispatcher::~EventDispatcher() {
    domainDispatchers().erase(this);
    for (const auto& [type, registrations] : listeners_) {
        for (const auto& registration : *registrations) {
            registration->removed = true;
        }
    }
}

EventDispatcher::ListenerToken EventDispatcher::addEventListener(std::string_view type, Listener listener,
                                                                 bool useCapture, int priority) {
    return add(type, std::move(listener), useCapture, priority, nullptr);
}

lang::Connection EventDispatcher::connection(ListenerToken token) {
    // The shared pointer owns only a cell holding this address, not the dispatcher. It dies with
    // the dispatcher's members, after which lock() fails and the connection does nothing.
    if (!lifeline_) {
        lifeline_ = std::make_shared<EventDispatcher*>(this);
    }
    return lang::Connection([life = std::weak_ptr<EventDispatcher*>(lifeline_), token] {
        if (const auto alive = life.lock()) {
            (*alive)->removeEventListener(token);
        }
    });
}

EventDispatcher::ListenerToken EventDispatcher::add(std::string_view type, Listener listener, bool useCapture,
                                                    int priority, const void* owner) {
    // Checked before the map is touched, so a rejected listener leaves no empty slot behind.
    requireCallable(type, listener);
    auto slot = listeners_.find(type);
    if (slot == listeners_.end()) {
        slot = listeners_.emplace(std::string(type), std::make_shared<Registrations>()).first;
    }
    // Nothing of the repeated add is kept: its priority, owner and domain are dropped along with
    // it.
    if (const auto same = findPair(*slot->second, listener, useCapture); same != slot->second->end()) {
        return (*same)->token;
    }
    // This may replace the list by a copy, so the insert position is looked up afterwards, in the
    // list that will be changed.
    Registrations& list = writable(slot->second);
    // Stops at the first strictly lower priority, which puts equals after those already there.
    // With priorities 5, 0, 0 a new 3 goes to index 1 and a new 0 to the end.
    const auto position = std::find_if(list.begin(), list.end(), [priority](const auto& registration) {
        return registration->priority < priority;
    });
    const ListenerToken token = ++lastToken;
    const lang::DomainTag domain = lang::DomainScope::current();
    list.insert(position,
                std::make_shared<Registration>(std::move(listener), token, priority, useCapture, owner, domain));
    if (domain != 0) {
        domainDispatchers().insert(this);
    }
    return token;
}

bool EventDispatcher::removeOwned(const void* owner) {
    // Null marks listeners that belong to no one; without this check a null owner would match all
    // of them.
    if (owner == nullptr) {
        return false;
    }
    bool removed = false;
    for (auto slot = listeners_.begin(); slot != listeners_.end();) {
        const auto owned = [owner](const auto& registration) { return registration->owner == owner; };
        if (std::none_of(slot->second->begin(), slot->second->end(), owned)) {
            ++slot;
            continue;
        }
        removed = true;
        Registrations& list = writable(slot->second);
        // Flagged before the erase, while the list still reaches them, so that a dispatch holding
        // the older list skips them too.
        for (const auto& registration : list) {
            if (owned(registration)) {
                registration->removed = true;
            }
        }
        std::erase_if(list, owned);
        slot = list.empty() ? listeners_.erase(slot) : std::next(slot);
    }
    return removed;
}

bool EventDispatcher::hasOwned(const void* owner) const {
    return owner != nullptr && std::any_of(listeners_.begin(), listeners_.end(), [owner](const auto& slot) {
               return std::any_of(slot.second->begin(), slot.second->end(),
                                  [owner](const auto& registration) { return registration->owner == owner; });
           });
}

bool EventDispatcher::removeEventListener(ListenerToken token) {
    for (auto slot = listeners_.begin(); slot != listeners_.end(); ++slot) {
        const Registrations& list = *slot->second;
        const auto found = std::find_if(list.begin(), list.end(), [token](const auto& registration) {
            return registration->token == token;
        });
        if (found != list.end()) {
            // Passed as an index because unregister() may swap in a copy of the list, where this
            // iterator would not be valid.
            unregister(slot, found - list.begin());
            return true;
        }
    }
    return false;
}

bool EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool useCapture) {
    const auto slot = listeners_.find(type);
    if (slot == listeners_.end()) {
        return false;
    }
    const Registrations& list = *slot->second;
    const auto found = findPair(list, listener, useCapture);
    if (found == list.end()) {
        return false;
    }
    unregister(slot, found - list.begin());
    return true;
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    // Enough because both removal paths erase a type's slot together with its last listener.
    return listeners_.contains(type);
}

// Capture flags are not considered: an ancestor's non-capture listener counts even though an event
// that does not bubble would not reach it.
bool EventDispatcher::willTrigger(std::string_view type) const {
    const PropagationPath path = propagationPath();
    return hasEventListener(type) ||
           std::any_of(path.ancestors.begin(), path.ancestors.end(),
                       [type](const auto& ancestor) { return ancestor->hasEventListener(type); });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The clone starts with a null target, so the recursion goes one level deep. A listener's
    // preventDefault() then shows in the returned value, not on the event passed in.
    if (event.target_ != nullptr) {
        const auto copy = freshCopy(event);
        return dispatchEvent(*copy);
    }
    // Everything is taken before the first listener runs: from then on this object may be gone.
    const PropagationPath path = propagationPath();
    const auto& ancestors = path.ancestors;
    // Runs parallel to ancestors: the same index gives an object and its listeners.
    std::vector<Snapshot> ancestorListeners;
    ancestorListeners.reserve(ancestors.size());
    for (const auto& ancestor : ancestors) {
        ancestorListeners.push_back(ancestor->snapshot(event.type_));
    }
    const Snapshot own = snapshot(event.type_);

    const DispatchScope scope(event, this);
    // Counts down because the nearest ancestor comes first. With three ancestors capturing visits
    // 2, 1, 0 and bubbling below visits 0, 1, 2.
    for (std::size_t i = ancestors.size(); i-- > 0 && !event.propagationStopped_;) {
        notify(ancestorListeners[i], event, ancestors[i].get(), Event::Phase::capturing);
    }
    if (!event.propagationStopped_) {
        notify(own, event, this, Event::Phase::atTarget);
    }
    for (std::size_t i = 0; event.bubbles_ && i < ancestors.size() && !event.propagationStopped_; ++i) {
        notify(ancestorListeners[i], event, ancestors[i].get(), Event::Phase::bubbling);
    }
    return !event.defaultPrevented_;
}

// Shares the list instead of copying it; the extra reference is what makes writable() copy before
// a change. Null stands for no listeners.
EventDispatcher::Snapshot EventDispatcher::snapshot(std::string_view type) const {
    const auto slot = listeners_.find(type);
    return slot == listeners_.end() ? nullptr : slot->second;
}

void EventDispatcher::unregister(ListenerMap::iterator slot, std::size_t index) {
    (*slot->second)[index]->removed = true;
    // Dropping the slot needs no copy, since a dispatch holding the list keeps it alive by its own
    // reference.
    if (slot->second->size() == 1) {
        listeners_.erase(slot);
        return;
    }
    Registrations& list = writable(slot->second);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

EventDispatcher::Registrations& EventDispatcher::writable(std::shared_ptr<Registrations>& list) {
    // A count above one means a snapshot holds the list. The copy duplicates pointers, not
    // registrations, so a removed flag set later is seen through both lists.
    if (list.use_count() > 1) {
        list = std::make_shared<Registrations>(*list);
    }
    return *list;
}

EventDispatcher::Registrations::const_iterator EventDispatcher::findPair(const Registrations& list,
                                                                         const Listener& listener,
                                                                         bool useCapture) {
    return std::find_if(list.begin(), list.end(), [&](const auto& registration) {
        return registration->useCapture == useCapture && registration->listener.sameTarget(listener);
    });
}

void EventDispatcher::requireCallable(std::string_view type, const Listener& listener) {
    if (!listener || (listener.hasIdentity() && listener.object() == nullptr)) {
        throw std::invalid_argument("addEventListener(\"" + std::string(type) + "\"): " +
                                    (listener ? "the listener's object is null" : "the listener is empty"));
    }
}

std::unique_ptr<Event> EventDispatcher::freshCopy(const Event& event) {
    std::unique_ptr<Event> copy = event.clone();
    const Event* made = copy.get();
    // Catches a subclass that inherits clone() without overriding it: the copy would be of the
    // base type and lack the subclass's fields.
    if (made == nullptr || typeid(*made) != typeid(event)) {
        throw std::logic_error(lang::typeName(typeid(event)) +
                               " cannot be dispatched again: its clone() makes " +
                               (made ? "a " + lang::typeName(typeid(*made)) : std::string("nothing")));
    }
    return copy;
}

void EventDispatcher::notify(const Snapshot& listeners, Event& event, EventDispatcher* node,
                             Event::Phase phase) {
    if (!listeners) {
        return;
    }
    event.currentTarget_ = node;
    event.phase_ = phase;
    const bool capturing = phase == Event::Phase::capturing;
    for (const auto& registration : *listeners) {
        // Tested right before each call, because an earlier listener in this loop may have removed
        // this one. At the target and while bubbling, capturing is false, so only non-capture
        // listeners pass.
        if (registration->removed || registration->useCapture != capturing) {
            continue;
        }
        if (registration->domain != 0) {
            // Restores the domain the listener was added under for the length of the call, so
            // listeners it adds in turn carry the same tag.
            const lang::DomainScope scope(registration->domain);
            registration->listener(event);
        } else {
            registration->listener(event);
        }
        // Only the immediate stop is tested here; dispatchEvent() tests the ordinary one between
        // objects, letting this list finish.
        if (event.immediatePropagationStopped_) {
            return;
        }
    }
}

void EventDispatcher::removeDomainListeners(lang::DomainTag domain) {
    const std::vector<EventDispatcher*> dispatchers(domainDispatchers().begin(), domainDispatchers().end());
    for (EventDispatcher* dispatcher : dispatchers) {
        // Tokens are gathered first because removeEventListener() erases from the very map and
        // lists being walked.
        std::vector<ListenerToken> tokens;
        for (const auto& [type, registrations] : dispatcher->listeners_) {
            for (const auto& registration : *registrations) {
                if (registration->domain == domain && !registration->removed) {
                    tokens.push_back(registration->token);
                }
            }
        }
        for (const ListenerToken token : tokens) {
            dispatcher->removeEventListener(token);
        }
    }
}

}  // namespace platform::events
