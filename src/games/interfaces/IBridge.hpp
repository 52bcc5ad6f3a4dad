/*
 * Sets the contract for holding one pair's subscriptions and passing a record on to them; an entry
 * is removed by subscriber and callback together, or all are dropped at once.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "games/interfaces/SubscriberObject.hpp"
#include "games/interfaces/IDisposable.hpp"

namespace brx::corvid::games::interfaces {

// The subscriptions of one (publisher name, service name) pair.
class IBridge : public IDisposable {
public:
    using Callback = interfaces::Callback;
    using TransportLayer = framework::server::TransportLayer;

    // The record may be left out, so an implementation must handle null.
    virtual void forwardMessage(TransportLayer* record = nullptr) = 0;
    virtual void subscribe(ISubscriber& subscriber, Callback callback, int priority = 0) = 0;
    virtual void unSubscribe(const ISubscriber& subscriber, const Callback& callback) = 0;
    virtual void unSubscribeAll() = 0;
    virtual std::string printSubscribers() const = 0;
    // Handed back by value: changing the map leaves the bridge's own entries alone.
    virtual std::map<int, SubscriberObject> returnSubscribers() const = 0;
    virtual int numberSubscribers() const = 0;
    virtual std::string_view publisher() const = 0;
    virtual std::string_view service() const = 0;
};

}  // namespace brx::corvid::games::interfaces
