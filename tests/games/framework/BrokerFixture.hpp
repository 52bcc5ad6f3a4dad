#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"

namespace broker_test {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::server::Publisher;
using brx::corvid::games::framework::server::TransportLayer;

// A publisher with the services it is given; `onDefine` runs inside defineServices().
class TestPublisher : public Publisher {
public:
    TestPublisher(std::string name, std::initializer_list<std::string> services)
        : Publisher(name), services_(services) {
        setClassDescription("brx.corvid.test.TestPublisher");
    }

    void defineServices() override {
        ++defined;
        for (const auto& service : services_) {
            registerService(service);
        }
        if (onDefine) {
            onDefine(*this);
        }
    }

    template <class Payload>
    void addTyped(const std::string& service) {
        registerService<Payload>(service);
    }

    void dispose() override {
        ++disposed;
        Publisher::dispose();
        if (failOnDispose) {
            throw std::runtime_error("cannot let go");
        }
    }

    int defined = 0;
    int disposed = 0;
    bool failOnDispose = false;
    std::function<void(TestPublisher&)> onDefine;

private:
    std::vector<std::string> services_;
};

// A plain subscriber that writes its name into a shared log on every call.
class Listener : public brx::corvid::games::interfaces::ISubscriber,
                 public brx::corvid::games::base::BaseClass {
public:
    Listener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(&log) {
        setClassDescription("brx.corvid.test." + name_);
    }

    void onMessage(TransportLayer& record) {
        log_->push_back(name_);
        last = &record;
        if (then) {
            then(record);
        }
    }
    void onOther(TransportLayer&) { log_->push_back(name_ + ".other"); }

    void listen(const std::string& publisher, const std::string& service, int priority = 0) {
        Diplomat::subscribe(this, &Listener::onMessage, publisher, service, priority);
    }

    TransportLayer* last = nullptr;
    std::function<void(TransportLayer&)> then;

private:
    std::string name_;
    std::vector<std::string>* log_;
};

// Every test starts with a fresh broker and leaves none behind.
class BrokerTest : public ::testing::Test {
protected:
    void SetUp() override { Broker::instance().dispose(); }
    void TearDown() override {
        Broker::debug = false;
        Broker::instance().dispose();
    }

    std::shared_ptr<TestPublisher> registered(std::string name, std::initializer_list<std::string> services) {
        auto publisher = std::make_shared<TestPublisher>(std::move(name), services);
        Broker::instance().registerPublisher(publisher);
        return publisher;
    }

    std::vector<std::string> log;
};

}  // namespace broker_test
