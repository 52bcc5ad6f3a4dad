#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "games/framework/server/Publisher.hpp"

namespace brx::corvid::games::roulette {

// The roulette's publishers in the order the start-up object registers them. Each is registered (and
// its services and subscriptions defined) before the next, so a publisher may rely on those above it.
// All seventeen, none of the framework's loader, view, conductor or response publishers among them.
class ZeroWheelPublishers {
public:
    ZeroWheelPublishers() = delete;

    struct Entry {
        std::string_view name;
        std::function<std::shared_ptr<framework::server::Publisher>()> make;
    };

    static const std::vector<Entry>& table();
    // Registers every publisher of the table with the broker, in order.
    static void registerAll();
};

}  // namespace brx::corvid::games::roulette
