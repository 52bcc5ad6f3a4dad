#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/components/chips/ChipImages.hpp"

namespace brx::corvid::games::components::chips {

// The names of the chips' art: a prefix, the game's separator and the chip value times the host's
// currency multiplier. The prefix is the currency code and "_Chip" when the art has such a chip for any
// value of the list, else "Chip"; once the currency prefix is chosen, a value without currency art is
// no chip, even where plain art exists.
class ChipArt {
public:
    // How one game names and finds its chip art.
    struct NameForm {
        // Between "Chip" and the face value.
        std::string separator;
        // Whether the game's art holds the name.
        std::function<bool(std::string_view)> exists;
    };
    // Chips declared in the framework's asset registry, named without a separator.
    static NameForm registryAssets();

    // Asks the host for its currency code and multiplier.
    ChipArt(const std::vector<std::int32_t>& values, NameForm form);

    const std::string& prefix() const noexcept { return prefix_; }
    std::string assetId(std::int32_t value) const;
    bool has(std::int32_t value) const;
    // The values of the list that have art, in list order.
    std::vector<std::int32_t> chipsOf(const std::vector<std::int32_t>& values) const;

private:
    NameForm form_;
    std::string prefix_;
    std::int64_t multiplier_ = 1;
};

}  // namespace brx::corvid::games::components::chips
