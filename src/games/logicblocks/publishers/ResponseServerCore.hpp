#pragma once

#include <cstdint>

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/logicblocks/data/types/FrameworkPacket.hpp"
#include "games/logicblocks/data/types/FreeGamesPacket.hpp"
#include "games/logicblocks/data/types/IDPacket.hpp"
#include "games/logicblocks/data/types/PlayerPacket.hpp"
#include "games/logicblocks/data/types/ProgressivePacket.hpp"
#include "games/logicblocks/data/types/ProgressiveResetPacket.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::logicblocks::publishers {

// Turns every server answer into the framework's packets and announces them in a fixed order: verb,
// player, framework state, free games, progressive jackpots, the refresh notice, the whole answer and
// last a completion notice. Once jackpots are known it also relays the host's jackpot broadcasts.
class ResponseServerCore : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_ON_RESPONSE";
    static constexpr std::string_view SERVICE_ON_REFRESH = "ON_REFRESH";
    static constexpr std::string_view SERVICE_VERB = "VERB";
    static constexpr std::string_view SERVICE_FRAMEWORK = "FRAMEWORK";
    static constexpr std::string_view SERVICE_PLAYER = "PLAYER";
    static constexpr std::string_view SERVICE_FREEGAMES = "FREEGAMES";
    static constexpr std::string_view SERVICE_REFRESH = "REFRESH";
    static constexpr std::string_view SERVICE_COMPLETE = "COMPLETE";
    static constexpr std::string_view SERVICE_PACKET = "PACKET";
    static constexpr std::string_view SERVICE_PROGRESSIVE = "PROGRESSIVE";
    static constexpr std::string_view SERVICE_PROGRESSIVE_RESET = "PROGRESSIVE_RESET";
    static constexpr std::string_view SERVICE_ADHOC = "ADHOC";

    // The default-bet lines of all the free-game offers of one answer together: each line is built
    // as a number, so a short answer could otherwise ask for far more memory than it takes.
    static constexpr std::int64_t MAX_ANSWER_LINES = 65536;

    // Payloads. ON_REFRESH and PACKET carry the answer's root element; REFRESH, COMPLETE and ADHOC none.
    using Document = platform::xml::Node;
    using Verb = std::shared_ptr<const data::types::IDPacket>;
    using Framework = std::shared_ptr<const data::types::FrameworkPacket>;
    using Player = std::shared_ptr<const data::types::PlayerPacket>;
    using FreeGames = std::shared_ptr<data::types::FreeGamesPacket>;
    using Progressive = std::shared_ptr<data::types::ProgressivePacket>;
    using ProgressiveReset = std::shared_ptr<const data::types::ProgressiveResetPacket>;

    ResponseServerCore();

    void defineServices() override;
    // Lets go of the host's broadcast first, so that the host never calls into a disposed publisher.
    void dispose() override;

    // The one progressive record, none until an answer carries a progressive section.
    const Progressive& progressive() const noexcept { return progressive_; }
    bool progressiveRegistered() const noexcept { return progressiveRegistered_; }

protected:
    Progressive progressive_;
    bool progressiveRegistered_ = false;

private:
    using TransportLayer = framework::server::TransportLayer;

    void onRefresh(TransportLayer& record);
    void handleAnswer(const platform::xml::Node& document);
    void handleProgressive(const platform::xml::Node& section);
    void registerForBroadcasts();
    void onBroadcast(std::span<const std::byte> bytes);
};

}  // namespace brx::corvid::games::logicblocks::publishers
