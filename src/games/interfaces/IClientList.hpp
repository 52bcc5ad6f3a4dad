/*
 * Sets the contract of the directory that leads from a publisher and service name to the bridge
 * for that pair, with removal of subscriptions per service, per publisher or in full.
 */
#pragma once

#include <string>
#include <string_view>

#include "games/interfaces/IDisposable.hpp"

namespace brx::corvid::games::framework {
class Bridge;
}

namespace brx::corvid::games::interfaces {

class IClientList : public IDisposable {
public:
    // A reference leaves no null to signal an unknown pair.
    virtual framework::Bridge& getBridge(std::string_view publisher, std::string_view service) = 0;
    virtual void unSubscribeAllFromService(std::string_view publisher, std::string_view service) = 0;
    virtual void unSubscribeAllFromPublisher(std::string_view publisher) = 0;
    virtual void unSubscribeAll() = 0;
    virtual std::string printAllSubscribers() const = 0;
    virtual int integrityCheck() const = 0;
};

}  // namespace brx::corvid::games::interfaces
