#pragma once

namespace brx::corvid::games::interfaces {

// Marks every object that subscribes to broker services. Subscriptions refer to it; they never own it.
class ISubscriber {
public:
    virtual ~ISubscriber() = default;
};

}  // namespace brx::corvid::games::interfaces
