#pragma once

#include <memory>

namespace brx::corvid::games::interfaces {

class ISubscriber;

// Where a subscriber's subscriptions are kept. A subscriber is linked to it weakly when it subscribes
// and asks it, as the subscriber dies, to forget every subscription the subscriber still holds; once
// the registry is gone, the link has lapsed and nothing is asked.
class ISubscriptionRegistry {
public:
    virtual ~ISubscriptionRegistry() = default;

    // Removes every subscription of `subscriber`. Called from its destructor: must not throw.
    virtual void forgetSubscriber(const ISubscriber& subscriber) noexcept = 0;

    // Records, in `subscriber`, the registry that now keeps a subscription of it.
    static void link(ISubscriber& subscriber, std::weak_ptr<ISubscriptionRegistry> registry) noexcept;
};

}  // namespace brx::corvid::games::interfaces
