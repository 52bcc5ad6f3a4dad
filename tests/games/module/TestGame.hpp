#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/base/BaseClass.hpp"
#include "games/framework/BaseDeviceGame.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/KickStart.hpp"
#include "games/interfaces/ISubscriber.hpp"

namespace module_test {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::KickStart;
using brx::corvid::games::framework::server::TransportLayer;

// The smallest game: the framework's start-up object, plus a hook to see its registration.
class TestKickStart : public KickStart {
public:
    std::function<void()> afterRegistration;

    void registerPublishers() override {
        KickStart::registerPublishers();
        if (afterRegistration) {
            afterRegistration();
        }
    }
};

class TestGame : public brx::corvid::games::framework::BaseDeviceGame {
public:
    std::shared_ptr<TestKickStart> kickStart;

protected:
    void kickstart() override {
        kickStart = std::make_shared<TestKickStart>();
        _kickstart = kickStart;
        kickStart->setup(_api, _dOC);
    }
};

// Records the broker publications of the pairs it is told to follow, as "PUBLISHER/SERVICE".
class PublicationLog : public brx::corvid::games::interfaces::ISubscriber,
                       public brx::corvid::games::base::BaseClass {
public:
    PublicationLog() { setClassDescription("brx.corvid.test.PublicationLog"); }

    void follow(const std::string& publisher, const std::string& service, int priority = 0) {
        Diplomat::subscribe(
            *this,
            [this, publisher, service](TransportLayer& record) {
                entries.push_back(publisher + "/" + service);
                last = &record;
                if (then) {
                    then(publisher + "/" + service, record);
                }
            },
            publisher, service, priority);
    }

    std::vector<std::string> entries;
    TransportLayer* last = nullptr;
    std::function<void(const std::string&, TransportLayer&)> then;
};

}  // namespace module_test
