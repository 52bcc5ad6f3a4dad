#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "games/framework/server/Publisher.hpp"

namespace brx::corvid::games::logicblocks::data {

// The variables of the configuration's settings section. Holds its defaults until the section
// arrives and reads it again on every publication of it.
class SettingsData : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "DATA_SETTINGS";
    static constexpr std::string_view SERVICE_UPDATE = "UPDATE";

    // What SERVICE_UPDATE carries: the publisher itself.
    using Payload = SettingsData*;

    SettingsData();

    void defineServices() override;

    // Nothing before the section has arrived; empty text when it lacks the variable.
    const std::optional<std::string>& gametypeId() const noexcept { return gametypeId_; }
    const std::optional<std::string>& packetVersion() const noexcept { return packetVersion_; }
    bool onInterruptStopWinAnims() const noexcept { return onInterruptStopWinAnims_; }
    bool doCredits() const noexcept { return doCredits_; }
    bool doCoins() const noexcept { return doCoins_; }
    bool doIntro() const noexcept { return doIntro_; }
    std::int32_t forceStopDelays() const noexcept { return forceStopDelays_; }
    bool betChangedPrompt() const noexcept { return betChangedPrompt_; }
    // Not-a-number before the section has arrived and for a value that is not a number.
    double skipMessageTime() const noexcept { return skipMessageTime_; }
    std::int32_t minStopTime() const noexcept { return minStopTime_; }

protected:
    using TransportLayer = framework::server::TransportLayer;

    // The payload is the settings section (ConfigAgentCore::Section). Stores the variables, hands the
    // game type id and packet version to GameInfoReference and publishes SERVICE_UPDATE. A variable
    // given more than once is an error, and then nothing is changed.
    void onConfig(TransportLayer& record);

private:
    std::optional<std::string> gametypeId_;
    std::optional<std::string> packetVersion_;
    bool onInterruptStopWinAnims_ = false;
    bool doCredits_ = false;
    bool doCoins_ = false;
    bool doIntro_ = false;
    std::int32_t forceStopDelays_ = 0;
    bool betChangedPrompt_ = false;
    double skipMessageTime_ = std::numeric_limits<double>::quiet_NaN();
    std::int32_t minStopTime_ = 0;
};

}  // namespace brx::corvid::games::logicblocks::data
