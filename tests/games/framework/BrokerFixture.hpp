#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"

namespace broker_test {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::server::Publisher;
using brx::corvid::games::framework::server::TransportLayer;
using test_support::PublicationRecorder;
using test_support::StandInPublisher;

// Every test starts with a fresh broker and leaves none behind; named recorders write into `log`.
class BrokerTest : public ::testing::Test {
protected:
    void SetUp() override { Broker::instance().dispose(); }
    void TearDown() override {
        Broker::debug = false;
        Broker::instance().dispose();
    }

    std::vector<std::string> log;
};

}  // namespace broker_test
