/*
 * Builds art ids for chip values and tests them through the form's `exists` callback. The
 * constructor reads the host's currency and multiplier once and settles the prefix; later lookups
 * go through assetId() and don't see changes the host makes afterwards.
 */
#include "games/components/chips/ChipArt.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "games/components/Assets.hpp"
#include "games/framework/CorvidReference.hpp"

namespace brx::corvid::games::components::chips {

ChipArt::NameForm ChipArt::registryAssets() {
    return {"", [](std::string_view id) { return Assets::exists(id); }};
}

ChipArt::ChipArt(const std::vector<std::int32_t>& values, NameForm form) : form_(std::move(form)) {
    const auto& display = framework::CorvidReference::corvid().banking().display();
    const std::string code = display.getCurrencyISO();
    multiplier_ = display.getActiveCurrencyMultiplier();
    prefix_ = code + "_Chip" + form_.separator;
    // has() already works here because form_, multiplier_ and the currency prefix_ are set above.
    // An empty list also takes the plain prefix, as none_of is true for it.
    if (code.empty() || std::none_of(values.begin(), values.end(), [&](std::int32_t v) { return has(v); })) {
        prefix_ = "Chip" + form_.separator;
    }
}

std::string ChipArt::assetId(std::int32_t value) const {
    // Widened before the product: 50000000 times 100 does not fit in 32 bits.
    return prefix_ + std::to_string(static_cast<std::int64_t>(value) * multiplier_);
}

bool ChipArt::has(std::int32_t value) const {
    return form_.exists(assetId(value));
}

std::vector<std::int32_t> ChipArt::chipsOf(const std::vector<std::int32_t>& values) const {
    std::vector<std::int32_t> chips;
    std::copy_if(values.begin(), values.end(), std::back_inserter(chips),
                 [&](std::int32_t v) { return has(v); });
    return chips;
}

}  // namespace brx::corvid::games::components::chips
