#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brx::corvid::games::roulette::rendering {

// The stake on one bet spot as a pile of chips, with the chips still flying towards it.
class IChipPile {
public:
    virtual ~IChipPile() = default;

    virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;
    // The anchor: the centre of the bottom chip.
    virtual double x() const = 0;
    virtual double y() const = 0;
    // The value of the chips that have landed.
    virtual std::int32_t chipValue() const = 0;
    // The landed value and every amount in flight.
    virtual std::int64_t enqueuedValue() const = 0;
    // Sets the value; nothing is drawn or raised.
    virtual void setChipValue(std::int32_t value) = 0;
    virtual const std::vector<std::int32_t>& chipValues() const = 0;
    virtual std::int32_t chipPileHeight() const = 0;
    virtual std::int32_t numChips() const = 0;
    // Puts a chip in flight; returns the pile's height once every chip in flight has landed.
    virtual std::int32_t enqueueChip(std::int32_t amount) = 0;
    // Lands the oldest chip in flight.
    virtual void dequeueChip() = 0;
    // Empties the pile without asking for a redraw.
    virtual void clearChips() = 0;
};

}  // namespace brx::corvid::games::roulette::rendering
