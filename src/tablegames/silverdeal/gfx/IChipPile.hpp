#pragma once

#include <cstdint>
#include <vector>

namespace brx::corvid::tablegames::silverdeal::gfx {

// A pile of chips that shows an amount.
class IChipPile {
public:
    virtual ~IChipPile() = default;

    virtual std::int32_t value() const = 0;
    // Stores the amount and draws the pile again.
    virtual void setValue(std::int32_t value) = 0;
    // The chips of the last drawing times the chip spacing.
    virtual double chipPileHeight() const = 0;
    // The chips of the last drawing, largest first.
    virtual const std::vector<std::int32_t>& chipValues() const = 0;
    virtual std::int32_t numChips() const = 0;
    // Queues an amount to add and returns the height the pile will have with every queued amount.
    virtual std::int32_t enqueueChip(std::int32_t amount) = 0;
    // Adds the oldest queued amount; the last one announces the pile's amount.
    virtual void dequeueChip() = 0;
    // Clears a drawing to transparent and the amount to 0, leaving the plaque and chip list.
    virtual void clearChips() = 0;
};

}  // namespace brx::corvid::tablegames::silverdeal::gfx
