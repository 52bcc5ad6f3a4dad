#pragma once

#include <memory>
#include <utility>

#include "games/interfaces/ISubscriptionRegistry.hpp"

namespace brx::corvid::games::interfaces {

// Marks every object that subscribes to broker services. Subscriptions refer to it; they never own it.
// Its subscriptions end when it dies: the destructor has the registry that keeps them, if that still
// exists, remove them. A copy holds no subscriptions of its own.
class ISubscriber {
public:
    ISubscriber() = default;
    virtual ~ISubscriber() {
        if (const auto registry = registry_.lock()) {
            registry->forgetSubscriber(*this);
        }
    }

    ISubscriber(const ISubscriber&) noexcept {}
    ISubscriber& operator=(const ISubscriber&) noexcept { return *this; }

private:
    friend class ISubscriptionRegistry;

    std::weak_ptr<ISubscriptionRegistry> registry_;
};

inline void ISubscriptionRegistry::link(ISubscriber& subscriber,
                                        std::weak_ptr<ISubscriptionRegistry> registry) noexcept {
    subscriber.registry_ = std::move(registry);
}

}  // namespace brx::corvid::games::interfaces
