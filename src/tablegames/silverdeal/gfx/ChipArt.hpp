#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/components/chips/ChipImages.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using games::components::chips::ChipImages;

// The asset ids of a list of chips: a prefix and the chip value times the host's currency
// multiplier. The prefix is the currency code and "_Chip" when the art has such a chip for any value
// of the list, else "Chip"; once the currency prefix is chosen, a value without currency art is no
// chip, even where plain art exists.
class ChipArt {
public:
    // Asks the host for its currency code and multiplier.
    explicit ChipArt(const std::vector<std::int32_t>& values);

    const std::string& prefix() const noexcept { return prefix_; }
    std::string assetId(std::int32_t value) const;
    // Whether the asset registry declares the value's art.
    bool has(std::int32_t value) const;
    // The values of the list that have art, in list order.
    std::vector<std::int32_t> chipsOf(const std::vector<std::int32_t>& values) const;

private:
    std::string prefix_;
    std::int64_t multiplier_ = 1;
};

}  // namespace brx::corvid::tablegames::silverdeal::gfx
