#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

// The total of each hand in a score clip beside the hand's cards. The clip's frame is the total code
// + 2 (the hard totals), or a label for soft totals, blackjack and bust.
class ScoreGfx {
public:
    static constexpr std::string_view HAND1_SCORE = "PlayerHand1Score";
    static constexpr std::string_view HAND2_SCORE = "PlayerHand2Score";
    static constexpr std::string_view DEALER_SCORE = "DealerScore";

    // Adds the three score clips to the Felt, which the table has made.
    // On the table's felt, beside its card layers.
    ScoreGfx(platform::xml::Node scorePositions,
             const std::shared_ptr<platform::display::DisplayObjectContainer>& felt);

    void showScore(std::int32_t totalCode, std::int32_t hand, std::int32_t cardCount);
    void clearScores();
    // The hard code of a soft code (23..32 give 11..20); 0 for every other code.
    static std::int32_t calculateFinalScore(std::int32_t totalCode) noexcept;

    // The clip of the hand, or null for any other hand.
    std::shared_ptr<platform::display::MovieClip> clip(std::int32_t hand) const;
    // The label or number of the frame the hand's clip last went to; "" when cleared.
    std::string text(std::int32_t hand) const;

    void dispose();

private:
    struct Slot {
        std::shared_ptr<platform::display::MovieClip> clip;
        std::shared_ptr<platform::display::DisplayObjectContainer> layer;
        std::string_view positionName;
        std::string text;
    };
    // Null for any other hand.
    Slot* slot(std::int32_t hand);
    const Slot* slot(std::int32_t hand) const;

    platform::xml::Node positions_;
    std::array<Slot, 3> slots_;
};

}  // namespace brx::corvid::tablegames::silverdeal::gfx
