#pragma once

#include <string_view>

#include "games/framework/server/Publisher.hpp"

namespace brx::corvid::games::roulette::sound {

// Mutes or unmutes the host's sound group "Roulette" as the options' switch for all sounds says. The
// other sound switches change nothing in the roulette. Before the group exists an update does nothing.
class RouletteSoundAgent : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_ON_ZWSOUNDAGENT";

    RouletteSoundAgent();
    // Registers no service; follows "DATA_OPTIONS"/"UPDATE".
    void defineServices() override;

private:
    void onOptions(framework::server::TransportLayer& record);
};

}  // namespace brx::corvid::games::roulette::sound
