#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Sprite.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

// The node "Felt" on the level "Table", which the table makes and every other widget of the table
// places its pictures on, and the names of what it holds. The sequencer hands the table's felt to
// each widget it builds after the table; only the console, built apart, finds it on the stage.
class Felt {
public:
    static constexpr std::string_view NAME = "Felt";
    static constexpr std::string_view LEVEL = "Table";
    static constexpr std::string_view DEALER_CARDS = "DealerCards";
    static constexpr std::string_view PLAYER_HAND2_CARDS = "PlayerHand2Cards";
    static constexpr std::string_view PLAYER_HAND1_CARDS = "PlayerHand1Cards";

    Felt() = delete;

    // The stage's level of that name; a std::runtime_error naming it when there is none.
    static std::shared_ptr<platform::display::DisplayObjectContainer> level(std::string_view name);
    // The Felt on the level "Table"; a std::runtime_error when the table has not made it.
    static std::shared_ptr<platform::display::DisplayObjectContainer> find();
    // The felt's child container of that name; a std::runtime_error when it has none.
    static std::shared_ptr<platform::display::DisplayObjectContainer> child(
        const platform::display::DisplayObjectContainer& felt, std::string_view name);
    // A new empty container of that name, as the Felt and its layers are.
    static std::shared_ptr<platform::display::Sprite> namedSprite(std::string_view name);
    // The card layer's name of hand 1 (0), hand 2 (1) or the dealer (2); empty for any other hand.
    static std::string_view cardLayerName(std::int32_t hand) noexcept;
};

}  // namespace brx::corvid::tablegames::silverdeal::gfx
