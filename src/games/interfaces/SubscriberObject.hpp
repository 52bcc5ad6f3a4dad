#pragma once

#include "games/interfaces/ISubscriber.hpp"
#include "platform/lang/Delegate.hpp"

namespace brx::corvid::games::framework::server {
class TransportLayer;
}  // namespace brx::corvid::games::framework::server

namespace brx::corvid::games::interfaces {

// A subscriber's callback. Made from (object, member function) it can be matched again on
// unsubscription; made from a plain function object it matches by its subscriber alone.
using Callback = platform::lang::Delegate<void(framework::server::TransportLayer&)>;

// One subscription.
struct SubscriberObject {
    ISubscriber* subscriber = nullptr;  // referred to, not owned
    Callback method;
    int id = 0;
    int priority = 0;
};

}  // namespace brx::corvid::games::interfaces
