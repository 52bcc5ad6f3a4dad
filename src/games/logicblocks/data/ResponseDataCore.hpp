#pragma once

#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"

namespace brx::corvid::games::logicblocks::data {

// The latest packet of each common section of the server's answers, announced once an answer has
// been handled completely so that consumers read one consistent record.
class ResponseDataCore : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "DATA_RESPONSE";
    static constexpr std::string_view SERVICE_RESPONSE = "ON_RESPONSE";
    static constexpr std::string_view SERVICE_ADHOC = "ADHOC";
    static constexpr std::string_view SERVICE_PROGRESSIVE_RESET = "PROGRESSIVE_RESET";

    // What every service of this publisher carries: the publisher itself.
    using Payload = ResponseDataCore*;

    ResponseDataCore();

    void defineServices() override;
    void dispose() override;

    // Each is null until its first packet arrives.
    const publishers::ResponseServerCore::Verb& id() const noexcept { return id_; }
    const publishers::ResponseServerCore::Player& player() const noexcept { return player_; }
    const publishers::ResponseServerCore::Framework& framework() const noexcept { return framework_; }
    const publishers::ResponseServerCore::FreeGames& freeGames() const noexcept { return freeGames_; }
    const publishers::ResponseServerCore::Progressive& progressive() const noexcept { return progressive_; }
    const publishers::ResponseServerCore::ProgressiveReset& progressiveReset() const noexcept {
        return progressiveReset_;
    }

private:
    using TransportLayer = framework::server::TransportLayer;
    using Source = publishers::ResponseServerCore;

    void onComplete(TransportLayer& record);
    void onRefresh(TransportLayer& record);
    void onVerb(TransportLayer& record);
    void onFramework(TransportLayer& record);
    void onPlayer(TransportLayer& record);
    void onFreeGames(TransportLayer& record);
    void onProgressive(TransportLayer& record);
    void onAdHoc(TransportLayer& record);
    void onProgressiveReset(TransportLayer& record);
    void announce(std::string_view service);

    Source::Verb id_;
    Source::Player player_;
    Source::Framework framework_;
    Source::FreeGames freeGames_;
    Source::Progressive progressive_;
    Source::ProgressiveReset progressiveReset_;
};

}  // namespace brx::corvid::games::logicblocks::data
