#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/server/Publisher.hpp"
#include "games/framework/server/TransportLayer.hpp"
#include "platform/lang/Any.hpp"

namespace test_support {

// Stands in for any publisher a test only needs the services of: it owns the services it is given,
// publishes what the test hands it, and counts how often the broker defined and disposed it.
class StandInPublisher : public brx::corvid::games::framework::server::Publisher {
public:
    using TransportLayer = brx::corvid::games::framework::server::TransportLayer;

    StandInPublisher(std::string_view name, std::vector<std::string> services = {}) : Publisher(name) {
        setClassDescription("brx.corvid.test.StandInPublisher");
        for (auto& service : services) {
            services_.push_back({std::move(service), &StandInPublisher::addAny});
        }
    }

    // Registered with the broker, its services defined.
    static std::shared_ptr<StandInPublisher> registered(std::string_view name,
                                                        std::vector<std::string> services = {}) {
        auto publisher = std::make_shared<StandInPublisher>(name, std::move(services));
        brx::corvid::games::framework::Broker::instance().registerPublisher(publisher);
        return publisher;
    }

    // Before registration: `service` (one of those given, or a new one) carries Payload only.
    template <class Payload>
    StandInPublisher& typed(std::string_view service) {
        for (auto& known : services_) {
            if (known.name == service) {
                known.add = &StandInPublisher::addAs<Payload>;
                return *this;
            }
        }
        services_.push_back({std::string(service), &StandInPublisher::addAs<Payload>});
        return *this;
    }

    // Registers a service carrying Payload only, now.
    template <class Payload>
    void addTyped(std::string_view service) {
        registerService<Payload>(service);
    }

    void defineServices() override {
        ++defined;
        for (const auto& service : services_) {
            service.add(*this, service.name);
        }
        if (onDefine) {
            onDefine(*this);
        }
    }

    void publish(std::string_view service, platform::lang::Any data = {}) {
        TransportLayer record(std::move(data));
        syndicate(*this, service, &record);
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
    // Runs inside defineServices(), after the services given.
    std::function<void(StandInPublisher&)> onDefine;

private:
    struct Service {
        std::string name;
        void (*add)(StandInPublisher&, std::string_view);
    };

    static void addAny(StandInPublisher& self, std::string_view name) { self.registerService(name); }
    template <class Payload>
    static void addAs(StandInPublisher& self, std::string_view name) {
        self.registerService<Payload>(name);
    }

    std::vector<Service> services_;
};

}  // namespace test_support
