/*
 * Carries six option flags from the options page to whoever handles the update. They are set once
 * in the constructor and have no setters, so a changed option means a new report. No flag is
 * derived from another.
 */
#pragma once

namespace brx::corvid::games::dataTypes {

// The options page's report of the player's options: the payload of its "UPDATE".
class TransOptionsData {
public:
    // Six bools in a row: the compiler does not notice two that are swapped. With false, true,
    // false, false, true, false the report has just switchOffAllSounds and displayAsCoins set.
    TransOptionsData(bool switchOffAllGameSounds, bool switchOffAllSounds, bool switchOffBgSounds,
                     bool switchOffWinSounds, bool displayAsCoins, bool enableGestures)
        : switchOffAllGameSounds_(switchOffAllGameSounds),
          switchOffAllSounds_(switchOffAllSounds),
          switchOffBgSounds_(switchOffBgSounds),
          switchOffWinSounds_(switchOffWinSounds),
          displayAsCoins_(displayAsCoins),
          enableGestures_(enableGestures) {}

    bool switchOffAllGameSounds() const noexcept { return switchOffAllGameSounds_; }
    bool switchOffAllSounds() const noexcept { return switchOffAllSounds_; }
    bool switchOffBgSounds() const noexcept { return switchOffBgSounds_; }
    bool switchOffWinSounds() const noexcept { return switchOffWinSounds_; }
    bool displayAsCoins() const noexcept { return displayAsCoins_; }
    bool enableGestures() const noexcept { return enableGestures_; }

private:
    bool switchOffAllGameSounds_;
    bool switchOffAllSounds_;
    bool switchOffBgSounds_;
    bool switchOffWinSounds_;
    bool displayAsCoins_;
    bool enableGestures_;
};

}  // namespace brx::corvid::games::dataTypes
