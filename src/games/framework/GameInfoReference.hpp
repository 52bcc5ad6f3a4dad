#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brx::corvid::games::framework {

// The game type id and packet version of the configuration's settings. Set when the settings arrive
// and never cleared by the module; only tests start afresh (reset()).
class GameInfoReference {
public:
    // Fails with "Cannot get GameType before it has been set." until set.
    static const std::string& gameTypeID();
    // Fails with "Cannot get Packet Version before it has been set." until set.
    static const std::string& packetVersion();
    static void setGameTypeID(std::string_view id) { gameTypeID_ = std::string(id); }
    static void setPacketVersion(std::string_view version) { packetVersion_ = std::string(version); }
    static void reset() noexcept {
        gameTypeID_.reset();
        packetVersion_.reset();
    }

private:
    static inline std::optional<std::string> gameTypeID_;
    static inline std::optional<std::string> packetVersion_;
};

}  // namespace brx::corvid::games::framework
