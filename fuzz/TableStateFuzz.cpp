// The blackjack table's saved state: a table started on the input as what its store holds, which it
// refuses with an error and leaves as it is, or plays a few requests from; whatever it takes must
// hold together afterwards, with its balance within what an answer carries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/xml/ElementBuilder.hpp"
#include "sim/blackjack/BlackjackTableServer.hpp"
#include "sim/host/MemoryStorage.hpp"

namespace {

platform::host::PacketRequest request(std::string verb, const char* bet = nullptr) {
    platform::xml::ElementBuilder body("Request");
    if (bet) {
        body.appendChild("Financial").setAttribute("chipSize", bet);
    }
    return {verb, verb, body.node(), "5", "6"};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string saved(reinterpret_cast<const char*>(data), size);
    auto store = std::make_shared<sim::host::MemoryStorage>();
    store->saveData("blackjack-table", "state", saved);
    sim::blackjack::BlackjackTableServer::Settings settings;
    settings.seed = 3;
    std::unique_ptr<sim::blackjack::BlackjackTableServer> table;
    try {
        table = std::make_unique<sim::blackjack::BlackjackTableServer>(store, settings);
    } catch (const std::runtime_error&) {
        if (!saved.empty() && store->loadData("blackjack-table", "state") != saved) {
            std::abort();  // a refused state is left as it is
        }
        return 0;
    }
    for (const auto& sent : {request("Refresh"), request("Hit"), request("Stay"), request("Start", "500"),
                             request("Insurance"), request("Split"), request("Double"), request("Hit"),
                             request("Stay"), request("Stay"), request("Refresh")}) {
        (void)table->answer(sent);
        table->state().check();
    }
    return 0;
}
