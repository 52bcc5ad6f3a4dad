/*
 * Declares an event whose added value, the selected size, is set at construction and has a getter
 * but no setter, so listeners can't alter it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace brx::corvid::games::roulette::events {

// The chip carousel has settled on a chip.
class ChipSelectorEvent : public platform::events::Event {
public:
    static constexpr std::string_view CLASS_NAME = "ChipSelectorEvent";
    static constexpr std::string_view CHANGE = "CHANGE";

    // The size has no default, so each creator has to state one.
    ChipSelectorEvent(std::int32_t selectedSize, std::string_view type, bool bubbles = false,
                      bool cancelable = false);

    std::int32_t selectedSize() const noexcept { return selectedSize_; }

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;

private:
    std::int32_t selectedSize_;
};

}  // namespace brx::corvid::games::roulette::events
