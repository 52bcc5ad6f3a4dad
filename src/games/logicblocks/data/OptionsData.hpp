#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/utils/SaveDelay.hpp"

namespace brx::corvid::games::logicblocks::data {

// The player's display and sound options. Read back from the host's storage whenever a server answer
// has been handled, taken over at once from the options page, and announced each time.
class OptionsData : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "DATA_OPTIONS";
    static constexpr std::string_view SERVICE_UPDATE = "UPDATE";

    // Storage keys, in the order they are read.
    static constexpr std::string_view KEY_DISPLAY_AS_COINS = "displayAsCoins";
    static constexpr std::string_view KEY_SWITCH_OFF_ALL_GAME_SOUNDS = "switchOffAllGameSounds";
    static constexpr std::string_view KEY_SWITCH_OFF_ALL_SOUNDS = "switchOffAllSounds";
    static constexpr std::string_view KEY_SWITCH_OFF_BG_SOUNDS = "switchOffBgSounds";
    static constexpr std::string_view KEY_SWITCH_OFF_WIN_SOUNDS = "switchOffWinSounds";
    static constexpr std::string_view KEY_GESTURES = "gestures";
    static constexpr std::int32_t SAVE_DELAY_MS = 600;

    // What SERVICE_UPDATE carries: the publisher itself.
    using Payload = OptionsData*;

    OptionsData();

    // Registers SERVICE_UPDATE, then calls defineSubscribers().
    void defineServices() override;
    // Also disposes the debounced writer, so that a write it still holds is made.
    void dispose() override;

    bool displayAsCoins() const noexcept { return displayAsCoins_; }
    bool switchOffAllGameSounds() const noexcept { return switchOffAllGameSounds_; }
    bool switchOffAllSounds() const noexcept { return switchOffAllSounds_; }
    bool switchOffBgSounds() const noexcept { return switchOffBgSounds_; }
    bool switchOffWinSounds() const noexcept { return switchOffWinSounds_; }
    bool enableGestures() const noexcept { return enableGestures_; }

protected:
    using TransportLayer = framework::server::TransportLayer;

    // Follows the options page's "UPDATE" and the response publisher's "COMPLETE" (both at priority
    // 900) and creates the debounced writer in the module's bucket. A subclass with a further
    // re-read trigger calls this and subscribes onRefresh to it as well.
    virtual void defineSubscribers();
    // Re-reads the six options from storage and publishes SERVICE_UPDATE; the record is not read.
    void onRefresh(TransportLayer& record);
    // The payload is a dataTypes::TransOptionsData; its values stand until the next re-read. Nothing
    // is written to storage here.
    void onOptions(TransportLayer& record);
    // True only when the key's entry in the module's bucket is exactly "true".
    bool getStoredData(std::string_view key) const;

    // Writes "displayAsCoins" for subclasses that store the coins display.
    std::unique_ptr<utils::SaveDelay> _saveDelay;

private:
    void publishUpdate();

    bool displayAsCoins_ = false;
    bool switchOffAllGameSounds_ = false;
    bool switchOffAllSounds_ = false;
    bool switchOffBgSounds_ = false;
    bool switchOffWinSounds_ = false;
    bool enableGestures_ = false;
};

}  // namespace brx::corvid::games::logicblocks::data
