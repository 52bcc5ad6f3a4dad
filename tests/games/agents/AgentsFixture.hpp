#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "games/base/BaseClass.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/interfaces/ISubscriber.hpp"
#include "games/logicblocks/data/types/TransViewReady.hpp"

namespace agents_test {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::server::Publisher;
using brx::corvid::games::framework::server::TransportLayer;
using brx::corvid::games::logicblocks::data::types::TransViewReady;

// Stands in for a publisher whose services the agents only hear; "ON_VIEW_READY" takes the loader's
// payload type only, as the loader's does.
class StubPublisher : public Publisher {
public:
    StubPublisher(std::string name, std::initializer_list<std::string> services)
        : Publisher(name), services_(services) {
        setClassDescription("brx.corvid.test.StubPublisher");
    }

    void defineServices() override {
        for (const auto& service : services_) {
            if (service == "ON_VIEW_READY") {
                registerService<TransViewReady>(service);
            } else {
                registerService(service);
            }
        }
    }

    void publish(const std::string& service, platform::lang::Any data = {}) {
        TransportLayer record(std::move(data));
        syndicate(*this, service, &record);
    }

private:
    std::vector<std::string> services_;
};

// Records every publication of the pairs it follows.
class Heard : public brx::corvid::games::interfaces::ISubscriber, public brx::corvid::games::base::BaseClass {
public:
    Heard() { setClassDescription("brx.corvid.test.Heard"); }

    void follow(const std::string& publisher, const std::string& service, int priority = 0) {
        Diplomat::subscribe(
            *this,
            [this, publisher, service](TransportLayer& record) {
                entries.push_back(publisher + "/" + service);
                lastData = record.data();
                if (then) {
                    then(record);
                }
            },
            publisher, service, priority);
    }

    std::vector<std::string> entries;
    // The records live only for their publication; their payloads are kept.
    platform::lang::Any lastData;
    std::function<void(TransportLayer&)> then;
};

// Every test starts from empty holders and leaves none behind.
class AgentsTest : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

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

    static std::shared_ptr<StubPublisher> stub(std::string name,
                                               std::initializer_list<std::string> services) {
        return registered<StubPublisher>(std::move(name), services);
    }
};

}  // namespace agents_test
