// A headless demonstration of the message broker: a console, a round director, a packet agent and
// a system agent talk through it for one deal and an exit, and every delivery is printed as a trace.

#include <iostream>
#include <memory>
#include <string>

#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"

namespace sim::demo {
namespace {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::server::Publisher;
using brx::corvid::games::framework::server::TransportLayer;

// Nesting level of the callback now running, shared by the traced callbacks; a delivery made from
// inside a body is printed two spaces further in.
int depth = 0;

// The payload is tried as a string, then as a long; a payload of another type prints as none.
void trace(const std::string& who, const TransportLayer& record) {
    std::string payload = "none";
    if (const auto* text = record.data().tryAs<std::string>()) {
        payload = "\"" + *text + "\"";
    } else if (const auto* amount = record.data().tryAs<long>()) {
        payload = std::to_string(*amount);
    }
    std::cout << std::string(static_cast<std::size_t>(2 * depth), ' ') << "[" << record.publisher() << "]."
              << record.service() << " -> " << who << " (payload " << payload << ")\n";
}

// Each callback runs one level deeper in the trace than the publication that reached it.
template <class Body>
auto traced(std::string who, Body body) {
    // The line is printed before body runs and depth is raised around it, so deliveries that body
    // sets off appear below and further in. The label is moved into the closure, which lets it
    // outlive this call.
    return [who = std::move(who), body](TransportLayer& record) {
        trace(who, record);
        ++depth;
        body(record);
        --depth;
    };
}

// A publisher whose services are given as a list of names, so the agents need no class of their
// own. The names are kept at construction and registered when defineServices is called.
class SimplePublisher : public Publisher {
public:
    SimplePublisher(std::string_view name, std::initializer_list<std::string_view> services)
        : Publisher(name), services_(services) {
        setClassDescription("sim.demo." + std::string(name));
    }
    void defineServices() override {
        for (const auto service : services_) {
            registerService(service);
        }
    }

private:
    // Views, not copies: the characters must live as long as the publisher. The names passed in
    // run are string literals, which last for the whole program.
    std::vector<std::string_view> services_;
};

// Creates the publishers, subscribes, registers, checks integrity, then starts the deal and the
// exit with one publication each. The deal goes CLICK_DEAL, DEAL_REQUEST, RESPONSE, ROUND_SHOWN,
// each published from a callback of the one before. Callbacks capture locals of this function by
// reference, so those must not run after it returns.
void run() {
    auto console = std::make_shared<SimplePublisher>("AGENT_CONSOLE",
                                                     std::initializer_list<std::string_view>{"CLICK_DEAL"});
    auto director = std::make_shared<SimplePublisher>(
        "AGENT_DIRECTOR", std::initializer_list<std::string_view>{"DEAL_REQUEST", "ROUND_SHOWN"});
    auto packets = std::make_shared<SimplePublisher>("AGENT_PACKETS",
                                                     std::initializer_list<std::string_view>{"RESPONSE"});
    auto system = std::make_shared<SimplePublisher>(
        "AGENT_SYSTEM", std::initializer_list<std::string_view>{"EXIT_REQUEST", "EXIT"});
    // Has no services and is left out of the registration loop below; it takes part only as a
    // subscriber.
    SimplePublisher kickstart("KICKSTART", {});

    long balance = 1000;
    Diplomat::subscribe(*director,
                        traced("director: debit the bet, ask for cards",
                               [&](TransportLayer& record) {
                                   // With a bet of 50 the balance goes from 1000 to 950 before the
                                   // cards are requested.
                                   balance -= record.dataAs<long>();
                                   TransportLayer request(std::string("<Request verb=\"Start\"/>"));
                                   Diplomat::syndicate(*director, "DEAL_REQUEST", &request);
                               }),
                        "AGENT_CONSOLE", "CLICK_DEAL", 1000);
    Diplomat::subscribe(*console, traced("console: disable the buttons", [](TransportLayer&) {}),
                        "AGENT_CONSOLE", "CLICK_DEAL", 0);
    Diplomat::subscribe(
        *packets,
        traced("packets: send to the server, answer",
               [&](TransportLayer&) {
                   TransportLayer answer(std::string("<Response verb=\"Start\" win=\"40\"/>"));
                   Diplomat::syndicate(*packets, "RESPONSE", &answer);
               }),
        "AGENT_DIRECTOR", "DEAL_REQUEST");
    Diplomat::subscribe(*director,
                        traced("director: show the round, pay out",
                               [&](TransportLayer&) {
                                   // The win is fixed here and not read from the response, so it
                                   // must match the win="40" that the packet agent sends. After a
                                   // bet of 50 the balance is 950 + 40 = 990, and that goes out
                                   // with ROUND_SHOWN.
                                   balance += 40;
                                   TransportLayer shown(balance);
                                   Diplomat::syndicate(*director, "ROUND_SHOWN", &shown);
                               }),
                        "AGENT_PACKETS", "RESPONSE");
    Diplomat::subscribe(*console,
                        traced("console: show the balance, enable the buttons", [](TransportLayer&) {}),
                        "AGENT_DIRECTOR", "ROUND_SHOWN");
    Diplomat::subscribe(*system,
                        traced("system: answer with the exit service",
                               [&](TransportLayer&) { Diplomat::syndicate(*system, "EXIT"); }),
                        "AGENT_SYSTEM", "EXIT_REQUEST");
    // The exit takes two steps: EXIT_REQUEST makes the system agent publish EXIT, and EXIT brings
    // control here. The broker is thus disposed from inside a delivery callback.
    Diplomat::subscribe(
        kickstart,
        traced("start-up object: dispose the broker", [](TransportLayer&) { Broker::instance().dispose(); }),
        "AGENT_SYSTEM", "EXIT", 10000);

    // The subscriptions above name publishers that are not registered until this loop runs, so the
    // integrity check waits until after it.
    for (const auto& publisher : {console, director, packets, system}) {
        Broker::instance().registerPublisher(publisher);
        std::cout << "registered " << publisher->name() << " (id " << publisher->internalID() << ")\n";
    }
    std::cout << "integrity check: " << (Diplomat::integrityCheck() ? "clean" : "loose ends") << "\n\n";

    std::cout << "the player deals a bet of 50:\n";
    // The suffix makes the payload a long, the type that both trace and the director's callback
    // ask for.
    TransportLayer bet(50L);
    Diplomat::syndicate(*console, "CLICK_DEAL", &bet);
    std::cout << "balance after the round: " << balance << "\n\n";

    std::cout << "the host stops the module:\n";
    Diplomat::syndicate(*system, "EXIT_REQUEST");
    std::cout << "publishers left after exit: " << Broker::instance().publisherMap().size() << "\n";
}

}  // namespace
}  // namespace sim::demo

int main() {
    try {
        sim::demo::run();
    } catch (const std::exception& error) {
        // An exception derived from std::exception ends the demo with status 1, so a calling
        // script can tell it from a finished run.
        std::cerr << "demo failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
