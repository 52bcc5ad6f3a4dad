#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/logicblocks/data/types/TransViewReady.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"

namespace agents_test {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::server::Publisher;
using brx::corvid::games::framework::server::TransportLayer;
using brx::corvid::games::logicblocks::data::types::TransViewReady;

using test_support::PublicationRecorder;
using test_support::StandInPublisher;

// Every test starts from empty holders and leaves none behind.
class AgentsTest : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    // Static and callable at will, so a test that loops over cases can start each round from an
    // empty broker within one fixture.
    static void resetAll() {
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
    }

    template <class T, class... Args>
    static std::shared_ptr<T> registered(Args&&... args) {
        auto publisher = std::make_shared<T>(std::forward<Args>(args)...);
        Broker::instance().registerPublisher(publisher);
        return publisher;
    }

    // A registered stand-in; its "ON_VIEW_READY" takes the loader's payload type only, as the loader's does.
    static std::shared_ptr<StandInPublisher> stub(std::string_view name, std::vector<std::string> services) {
        const bool viewReady = std::ranges::find(services, "ON_VIEW_READY") != services.end();
        auto publisher = std::make_shared<StandInPublisher>(name, std::move(services));
        if (viewReady) {
            publisher->typed<TransViewReady>("ON_VIEW_READY");
        }
        Broker::instance().registerPublisher(publisher);
        return publisher;
    }
};

}  // namespace agents_test
