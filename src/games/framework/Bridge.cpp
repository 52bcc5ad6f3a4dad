/*
 * Keeps one publisher and service pair's subscribers sorted and changes that list without
 * disturbing a delivery in progress. Subscribing and removing act on slots_ at once when the
 * bridge is idle. During a delivery, new subscriptions go to waiting_, removed ones are marked
 * dead, and the UNTIDY bit is set. When the bridge's last delivery ends, finish() calls settle()
 * to apply both. The queries read the two lists together, so they already show the state that
 * settle() will produce.
 */
#include "games/framework/Bridge.hpp"

#include <algorithm>
#include <stdexcept>

#include "games/framework/Broker.hpp"

namespace brx::corvid::games::framework {

namespace {

// Names a subscriber for error texts and listings: by its own description when its class also
// derives from ClassDescription, otherwise by its runtime type.
std::string describe(const interfaces::ISubscriber& subscriber) {
    if (const auto* described = dynamic_cast<const base::ClassDescription*>(&subscriber)) {
        return described->toString();
    }
    return "[object " + platform::lang::typeName(typeid(subscriber)) + "]";
}

bool matches(const interfaces::SubscriberObject& subscription, const interfaces::ISubscriber& subscriber,
             const interfaces::Callback& callback) {
    if (subscription.subscriber != &subscriber) {
        return false;
    }
    // A callback made from a plain function object cannot be recognised again; the subscriber
    // holds at most one subscription per pair, so the subscriber alone identifies it.
    return !callback.hasIdentity() || !subscription.method.hasIdentity() ||
           subscription.method.sameTarget(callback);
}

}  // namespace

// The two names are kept as views, so their text must outlive the bridge.
Bridge::Bridge(std::string_view publisher, std::string_view service,
               std::weak_ptr<interfaces::ISubscriptionRegistry> registry)
    : publisher_(publisher), service_(service), registry_(std::move(registry)) {
    setClassDescription(CLASS_DESCRIPTION);
}

void Bridge::forwardFresh() {
    TransportLayer fresh;
    fresh.stamp(publisher_, service_);
    deliver(fresh);
}

// Throws when no publisher of this name is registered, before any subscriber is called.
void Bridge::debugForwardMessage(TransportLayer* record) {
    if (!Broker::instance().isPublisher(publisher_)) {
        throw std::runtime_error("ERROR: null Publisher exception");
    }
    forwardMessage(record);
}

// Runs from the destructor that ends a delivery, possibly while an error is passing through. Being
// noexcept, it would end the program if settling or releasing threw.
void Bridge::finish(Bridge& bridge, bool settle, bool release) noexcept {
    if (settle) {
        bridge.settle();
    }
    // Last: it may release this very bridge.
    if (release) {
        server::DeliveryScope::releaseRetired();
    }
}

void Bridge::subscribe(interfaces::ISubscriber& subscriber, Callback callback, int priority) {
    // The callback is not compared: a second subscription by the same subscriber is refused even
    // with another method. One removed during the running delivery no longer counts, so it may
    // subscribe again at once.
    if (hasSubscriber(subscriber)) {
        throw std::runtime_error("ERROR: Duplicate subscriptions for service [" + std::string(service_) +
                                 "] in Publisher [" + std::string(publisher_) + "]. From - " +
                                 describe(subscriber));
    }
    Slot slot{interfaces::SubscriberObject{&subscriber, std::move(callback), Broker::internalID(), priority}};
    interfaces::ISubscriptionRegistry::link(subscriber, registry_);
    if (delivering()) {
        waiting_.push_back(std::move(slot));
        // With one delivery running, deliveries_ goes from 1 to 0x80000001. The decrement at its
        // end gives exactly UNTIDY, which triggers settle(); without a change it gives 0 and
        // settling is skipped.
        deliveries_ |= UNTIDY;
        return;
    }
    insertOrdered(std::move(slot));
}

void Bridge::unSubscribe(const interfaces::ISubscriber& subscriber, const Callback& callback) {
    removeWhere([&](const interfaces::SubscriberObject& s) { return matches(s, subscriber, callback); });
}

void Bridge::unSubscribeAll() {
    removeWhere([](const interfaces::SubscriberObject&) { return true; });
}

void Bridge::removeSubscriber(const interfaces::ISubscriber& subscriber) {
    removeWhere([&](const interfaces::SubscriberObject& s) { return s.subscriber == &subscriber; });
}

namespace {

// Takes the matching slots out of `slots` and hands them back, to be destroyed once `slots` is whole
// again: a callback may own a subscriber whose death comes back to this bridge.
template <class Slots, class Match>
Slots extract(Slots& slots, Match matching) {
    if (std::ranges::none_of(slots, matching)) {
        return {};
    }
    Slots kept;
    Slots taken;
    for (auto& slot : slots) {
        (matching(slot) ? taken : kept).push_back(std::move(slot));
    }
    slots.swap(kept);
    return taken;
}

}  // namespace

template <class Match>
void Bridge::removeWhere(Match match) {
    const auto matching = [&](const Slot& slot) { return match(slot.subscription); };
    // No delivery walks waiting_, so its entries can be taken out at once. The returned slots die
    // at the end of this statement, when the list is whole again.
    extract(waiting_, matching);
    if (!delivering()) {
        extract(slots_, matching);
        return;
    }
    for (Slot& slot : slots_) {
        if (slot.live && match(slot.subscription)) {
            // The slot keeps its place and its callback, which may be the very one now running.
            // deliver() tests the mark before each call, so a later subscriber removed by an
            // earlier one is not called.
            slot.live = false;
            deliveries_ |= UNTIDY;
        }
    }
}

// Must run with no delivery on this bridge, since it moves and erases slots. Dead slots go first,
// then the waiting ones are placed by priority in the order they subscribed.
void Bridge::settle() {
    extract(slots_, [](const Slot& slot) { return !slot.live; });
    std::vector<Slot> waiting;
    waiting.swap(waiting_);
    for (Slot& slot : waiting) {
        insertOrdered(std::move(slot));
    }
    deliveries_ &= ~UNTIDY;
}

void Bridge::insertOrdered(Slot slot) {
    // Finds the first slot with a smaller priority, which puts equals in order of arrival: into
    // 10, 5, 5, 0 a new 5 goes at index 3, before the 0.
    const auto at =
        std::upper_bound(slots_.begin(), slots_.end(), slot.subscription.priority,
                         [](int priority, const Slot& s) { return priority > s.subscription.priority; });
    slots_.insert(at, std::move(slot));
}

bool Bridge::hasSubscriber(const interfaces::ISubscriber& subscriber) const noexcept {
    const auto held = [&](const Slot& slot) {
        return slot.live && slot.subscription.subscriber == &subscriber;
    };
    return std::ranges::any_of(slots_, held) || std::ranges::any_of(waiting_, held);
}

std::vector<interfaces::SubscriberObject> Bridge::returnSubscribersAsList() const {
    std::vector<interfaces::SubscriberObject> list;
    for (const Slot& slot : slots_) {
        if (slot.live) {
            list.push_back(slot.subscription);
        }
    }
    // Waiting subscriptions are merged by the same rule as insertOrdered(), so the list shows the
    // order of the next delivery.
    for (const Slot& slot : waiting_) {
        const auto at = std::upper_bound(list.begin(), list.end(), slot.subscription.priority,
                                         [](int priority, const auto& s) { return priority > s.priority; });
        list.insert(at, slot.subscription);
    }
    return list;
}

// Keyed by subscription id, so iterating it does not follow delivery order;
// returnSubscribersAsList() does.
std::map<int, interfaces::SubscriberObject> Bridge::returnSubscribers() const {
    std::map<int, interfaces::SubscriberObject> table;
    for (const auto& subscription : returnSubscribersAsList()) {
        table.emplace(subscription.id, subscription);
    }
    return table;
}

int Bridge::numberSubscribers() const {
    const auto live = std::ranges::count_if(slots_, [](const Slot& slot) { return slot.live; });
    // Waiting slots are erased rather than marked dead, so all of them count.
    return static_cast<int>(live + static_cast<std::ptrdiff_t>(waiting_.size()));
}

std::string Bridge::printSubscribers() const {
    std::string listing = "  [" + std::string(publisher_) + "].[" + std::string(service_) + "] " +
                          std::to_string(numberSubscribers()) + " subscriber(s)\n";
    for (const auto& subscription : returnSubscribersAsList()) {
        listing += "    " + describe(*subscription.subscriber) + " priority " +
                   std::to_string(subscription.priority) + " id " + std::to_string(subscription.id) + "\n";
    }
    return listing;
}

void Bridge::dispose() {
    // During a delivery this empties waiting_ but merely marks the slots; they are erased when the
    // delivery ends.
    unSubscribeAll();
    BaseClass::dispose();
}

}  // namespace brx::corvid::games::framework
