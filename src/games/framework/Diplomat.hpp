#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "games/framework/Broker.hpp"

namespace brx::corvid::games::framework {

// Static façade on the broker through which components subscribe and publish. Every call goes to
// Broker::instance(), so a call after the broker's disposal reaches a fresh, empty broker.
class Diplomat {
public:
    using Callback = interfaces::Callback;
    using TransportLayer = server::TransportLayer;

    // Never instantiated.
    Diplomat();

    static void syndicate(server::Publisher& publisher, std::string_view service,
                          TransportLayer* record = nullptr) {
        Broker::instance().syndicate(publisher, service, record);
    }

    static void subscribe(interfaces::ISubscriber& subscriber, Callback callback, std::string_view publisher,
                          std::string_view service, int priority = 0) {
        Broker::instance().subscribe(subscriber, std::move(callback), publisher, service, priority);
    }
    // subscribe(this, &Component::onReady, "AGENT_CONDUCTOR", "READY"): can be undone by the same pair.
    template <class T, class Base>
    static void subscribe(T* subscriber, void (Base::*method)(TransportLayer&), std::string_view publisher,
                          std::string_view service, int priority = 0) {
        subscribe(*subscriber, Callback(subscriber, method), publisher, service, priority);
    }

    static void unSubscribe(const interfaces::ISubscriber& subscriber, const Callback& callback,
                            std::string_view publisher, std::string_view service) {
        Broker::instance().unSubscribe(subscriber, callback, publisher, service);
    }
    template <class T, class Base>
    static void unSubscribe(T* subscriber, void (Base::*method)(TransportLayer&), std::string_view publisher,
                            std::string_view service) {
        unSubscribe(*subscriber, Callback(subscriber, method), publisher, service);
    }

    static bool integrityCheck() { return Broker::instance().integrityCheck(); }
    static bool isPublisher(std::string_view name) { return Broker::instance().isPublisher(name); }
    static std::shared_ptr<server::Publisher> publisherByName(std::string_view name) {
        return Broker::instance().publisherByName(name);
    }
    // The registered publisher as the class its reader expects; another class is an error.
    template <class T>
    static std::shared_ptr<T> publisherByName(std::string_view name) {
        auto publisher = publisherByName(name);
        if (auto typed = std::dynamic_pointer_cast<T>(publisher)) {
            return typed;
        }
        throw std::runtime_error("ERROR: Publisher [" + std::string(name) + "] is " + publisher->toString() +
                                 ", not " + platform::lang::typeName(typeid(T)));
    }
    static std::string printAll() { return Broker::instance().printAll(); }
    static std::string printServices(std::string_view name) { return Broker::instance().printServices(name); }
    static std::string printPublishers() { return Broker::instance().printPublishers(); }
};

}  // namespace brx::corvid::games::framework
