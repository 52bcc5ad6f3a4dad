#pragma once

#include <string_view>

namespace brx::corvid::games::interfaces {

class IPublisher {
public:
    virtual ~IPublisher() = default;
    virtual std::string_view name() const = 0;
    virtual int internalID() const = 0;
    // Called once by the broker at registration: register the services, make the subscriptions.
    virtual void defineServices() = 0;
};

}  // namespace brx::corvid::games::interfaces
