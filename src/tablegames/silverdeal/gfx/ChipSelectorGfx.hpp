#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "games/components/chips/ChipArt.hpp"
#include "games/dataTypes/TableLimits.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using games::components::chips::ChipArt;
using games::components::chips::ChipImages;
using games::dataTypes::Money;

// The chip carousel on the Felt: the current chip full size between the small images of the previous
// and the next one, and two arrows that turn the ring (after the largest chip in the limits comes
// the smallest). Every choice dispatches ChipSelectorEvent "CHIP_CHANGED".
//
// Its limits are the table's snapped to the offered chips: the maximum down and the minimum up to an
// offered chip, and to the largest and smallest chip when beyond them.
class ChipSelectorGfx : public platform::events::EventDispatcher, public games::dataTypes::TableLimitsHolder {
public:
    static constexpr std::string_view ART = "ChipSelector";

    // From the "ChipSelector" section, the maximum before the minimum, on the table's felt; a chip value of 0
    // or less in its list is refused with std::invalid_argument.
    ChipSelectorGfx(platform::xml::Node chipSelector, std::int32_t maxBet, std::int32_t minBet,
                    platform::display::DisplayObjectContainer& felt);
    ~ChipSelectorGfx() override = default;
    ChipSelectorGfx(const ChipSelectorGfx&) = delete;
    ChipSelectorGfx& operator=(const ChipSelectorGfx&) = delete;

    std::int32_t currentChip() const noexcept { return currentChip_; }
    // Where the next moveTo() without a chip starts from.
    void setCurrentChip(std::int32_t chip) noexcept { currentChip_ = chip; }
    std::int32_t nextChip() const;
    std::int32_t previousChip() const;
    const ChipImages& smallChipGfx() const noexcept { return smallChipGfx_; }
    // The piles' images, which the side slots show; they stay the piles' own.
    void setSmallChipGfx(const ChipImages& images) { smallChipGfx_ = images; }

    // -1 chooses the current chip; a chip outside the limits is taken to the nearer limit.
    void moveTo(std::int32_t chip = -1);
    void startEvents();
    void stopEvents();

    const std::shared_ptr<platform::display::MovieClip>& art() const noexcept { return art_; }
    // The offered chips within the limits, in list order.
    std::vector<std::int32_t> ring() const;

    void dispose();

private:
    struct Entry {
        std::shared_ptr<platform::display::BitmapData> image;
        std::int32_t next = 0;
        std::int32_t previous = 0;
    };
    void snapLimits(const std::vector<std::int32_t>& offered);
    void buildRing(const std::vector<std::int32_t>& offered, const ChipArt& art);
    std::shared_ptr<platform::display::DisplayObjectContainer> slot(std::string_view name) const;
    void placeSlot(platform::display::DisplayObjectContainer& slot, std::string_view position) const;
    void showIn(platform::display::DisplayObjectContainer& slot,
                const std::shared_ptr<platform::display::BitmapData>& image);
    // A tap on an arrow: the slots are emptied, then the ring turns.
    void turn(bool forward);
    const Entry* entryOf(std::int32_t chip) const;

    platform::xml::Node section_;
    std::shared_ptr<platform::display::MovieClip> art_;
    std::shared_ptr<platform::display::DisplayObjectContainer> current_;
    std::shared_ptr<platform::display::DisplayObjectContainer> next_;
    std::shared_ptr<platform::display::DisplayObjectContainer> previous_;
    std::int32_t currentChip_ = 0;
    std::map<std::int32_t, Entry> ring_;
    std::vector<std::int32_t> order_;
    const Entry* currentEntry_ = nullptr;
    ChipImages smallChipGfx_;
    // The arrows' taps, heard between startEvents() and stopEvents().
    platform::lang::ConnectionList arrowEvents_;
};

}  // namespace brx::corvid::tablegames::silverdeal::gfx
