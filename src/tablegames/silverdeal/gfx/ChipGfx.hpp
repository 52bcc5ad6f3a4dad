#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/components/chips/ChipArt.hpp"
#include "games/components/chips/ChipPileSpriteRenderer.hpp"
#include "games/dataTypes/TableLimits.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using games::components::chips::ChipArt;
using games::components::chips::ChipImages;
using games::components::chips::ChipPileSpriteRenderer;
using games::dataTypes::Money;

// The five chip piles on the Felt (hand 1's bet, the two piles of a split or double, insurance and
// the win) and the invisible tap area on which the player builds the bet one chip at a time. After
// every bet tap it dispatches ChipPileEvent "QUEUE_RENDER_COMPLETE" with the bet shown.
//
// The table limits are the server's, 0 until set. Chip images are scaled to 0.8 once here and shared
// by the piles and the chip selector's side slots; this widget owns them.
class ChipGfx : public platform::events::EventDispatcher, public games::dataTypes::TableLimitsHolder {
public:
    static constexpr std::string_view HAND1_CONTAINER = "ChipPileHand1";
    static constexpr std::string_view HAND1_SPLIT_CONTAINER = "ChipPileHand1Split";
    static constexpr std::string_view HAND2_SPLIT_CONTAINER = "ChipPileHand2Split";
    static constexpr std::string_view INS_CONTAINER = "ChipPileIns";
    static constexpr std::string_view WIN_CONTAINER = "ChipPileWin";
    static constexpr std::string_view TAP_AREA = "PlaceBetHere";
    static constexpr std::string_view SND_CHIP = "SND_Chip_Chip_1";
    static constexpr double CHIP_SCALE = 0.8;

    // From the "Chips" section, on the table's felt; a chip value of 0 or less in `ValidList` is refused with
    // std::invalid_argument.
    ChipGfx(platform::xml::Node chips, platform::display::DisplayObjectContainer& felt);
    ~ChipGfx() override = default;
    ChipGfx(const ChipGfx&) = delete;
    ChipGfx& operator=(const ChipGfx&) = delete;

    const ChipImages& chipGraphics() const noexcept { return *chipGraphics_; }
    std::int32_t currentChip() const noexcept { return currentChip_; }
    void setCurrentChip(std::int32_t value) noexcept { currentChip_ = value; }

    void startEvents();
    void stopEvents();

    // Shows the amount on the place's pile and returns it after the clamp into the limits (never for
    // the win pile or when told to ignore them; insurance is never raised to the minimum bet, being
    // half a bet). The split piles always take the main pile's amount. An amount shown on the main
    // pile unclamped is a suggestion that the next bet tap replaces.
    std::int32_t showChips(std::uint32_t value, std::uint32_t place, bool ignoreServerSettings = false);
    void removeChips(std::uint32_t place);
    void removeAllChips();

    // The pile of a place, or null for any other place.
    std::shared_ptr<ChipPileSpriteRenderer> pile(std::uint32_t place) const;
    const std::shared_ptr<platform::display::SimpleButton>& tapArea() const noexcept { return tapArea_; }
    const std::vector<std::int32_t>& chipSet() const noexcept { return *chipSet_; }
    const platform::display::Rectangle& chipRect() const noexcept { return chipRect_; }

    void dispose();

private:
    struct Place {
        std::shared_ptr<platform::display::Sprite> container;
        std::shared_ptr<ChipPileSpriteRenderer> pile;
    };
    void buildContainers(platform::display::DisplayObjectContainer& felt);
    void buildChips();
    void buildTapArea();
    void buildPiles();
    std::shared_ptr<ChipPileSpriteRenderer> newPile(std::string_view position) const;
    std::shared_ptr<ChipPileSpriteRenderer> newPile(std::initializer_list<std::string_view> position,
                                                    bool whole) const;
    void onBetTap();
    // Null for any other place.
    Place* placeOf(std::uint32_t place);

    platform::xml::Node section_;
    // By place code: CHIP_HAND1, CHIP_HAND2, CHIP_INS, CHIP_WIN, CHIP_HAND1_SPLIT.
    std::array<Place, 5> places_;
    std::int32_t currentChip_ = 0;
    // The main pile shows an amount the player did not place (a first-time player's suggested bet):
    // the next tap starts the bet afresh from the selected chip instead of adding to it.
    bool proposed_ = false;
    std::shared_ptr<games::components::chips::ChipSet> chipSet_;
    std::shared_ptr<ChipImages> chipGraphics_;
    platform::display::Rectangle chipRect_;
    std::shared_ptr<platform::display::SimpleButton> tapArea_;
    // The bet area's taps, heard between startEvents() and stopEvents().
    platform::lang::ConnectionList tapEvents_;
};

}  // namespace brx::corvid::tablegames::silverdeal::gfx
