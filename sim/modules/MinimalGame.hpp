#pragma once

#include <memory>
#include <string_view>

#include "games/framework/BaseDeviceGame.hpp"
#include "games/framework/KickStart.hpp"
#include "games/framework/server/Publisher.hpp"

namespace sim::modules {

// The smallest game module the framework can run: the framework's start-up object and one
// publisher of its own that sends the first "Refresh" once the configuration is complete, as a
// game does. Tests and the scenario runner start it until the real games take its place.
class MinimalGame : public brx::corvid::games::framework::BaseDeviceGame {
public:
    static constexpr std::string_view NAME = "minimal";

protected:
    void kickstart() override;
};

class MinimalKickStart : public brx::corvid::games::framework::KickStart {
public:
    void registerPublishers() override;
};

class MinimalGameAgent : public brx::corvid::games::framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_MINIMAL_GAME";
    static constexpr std::string_view REFRESH_VERB = "Refresh";

    MinimalGameAgent();

    void defineServices() override;

private:
    void onConfigComplete(brx::corvid::games::framework::server::TransportLayer& record);
};

}  // namespace sim::modules
