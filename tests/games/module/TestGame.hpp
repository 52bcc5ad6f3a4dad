/*
 * Gives tests a game whose start-up object they can reach by its own type. kickstart() creates
 * that object, stores the same instance in the base's _kickstart and in the public kickStart, then
 * calls setup() on it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/framework/BaseDeviceGame.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/KickStart.hpp"
#include "support/PublicationRecorder.hpp"

namespace module_test {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::KickStart;
using brx::corvid::games::framework::server::TransportLayer;
using test_support::PublicationRecorder;

// The smallest game: the framework's start-up object, plus a hook to see its registration.
class TestKickStart : public KickStart {
public:
    std::function<void()> afterRegistration;

    void registerPublishers() override {
        KickStart::registerPublishers();
        // The base has finished registering by now, so the hook sees its publishers. An unset
        // std::function would throw when called, hence the check.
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

}  // namespace module_test
