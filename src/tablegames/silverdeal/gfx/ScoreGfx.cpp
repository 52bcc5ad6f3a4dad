/*
 * Shows each hand's total by sending a clip to a frame, with one slot per hand tying together the
 * clip, the card layer it sits beside and the name of its offsets. The hand number is the slot's
 * index, so the order set at construction has to match the hand numbers. showScore places the clip
 * and picks the frame; clearScores sends it back to the blank first frame without moving it. After
 * dispose the slots are empty and lookups give null.
 */
#include "tablegames/silverdeal/gfx/ScoreGfx.hpp"

#include <string>

#include "games/components/Assets.hpp"
#include "tablegames/silverdeal/gfx/Felt.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/DisposeUtility.hpp"
#include "tablegames/silverdeal/utility/SectionValues.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using utility::BlackJackConstants;
using utility::SectionValues;

namespace {
constexpr std::string_view SCORE_ASSET = "Scores";
}

ScoreGfx::ScoreGfx(platform::xml::Node scorePositions,
                   const std::shared_ptr<platform::display::DisplayObjectContainer>& felt)
    : positions_(std::move(scorePositions)) {
    const std::array<std::pair<std::string_view, std::string_view>, 3> positions{
        {{HAND1_SCORE, "Hand1"}, {HAND2_SCORE, "Hand2"}, {DEALER_SCORE, "Dealer"}}};
    for (std::size_t hand = 0; hand < slots_.size(); ++hand) {
        Slot& s = slots_[hand];
        s.layer = Felt::child(*felt, Felt::cardLayerName(static_cast<std::int32_t>(hand)));
        s.positionName = positions[hand].second;
        s.clip = games::components::Assets::getClip(SCORE_ASSET);
        s.clip->setName(std::string(positions[hand].first));
        // It rests on its first frame, which shows nothing.
        s.clip->gotoAndStop(1);
        felt->addChild(s.clip);
    }
}

ScoreGfx::Slot* ScoreGfx::slot(std::int32_t hand) {
    return const_cast<Slot*>(std::as_const(*this).slot(hand));
}

const ScoreGfx::Slot* ScoreGfx::slot(std::int32_t hand) const {
    // The range check comes first because the number indexes slots_; a slot without a clip, as
    // after dispose, counts as no hand.
    if (hand < BlackJackConstants::PLAYER_HAND1 || hand > BlackJackConstants::DEALER_HAND ||
        !slots_[static_cast<std::size_t>(hand)].clip) {
        return nullptr;
    }
    return &slots_[static_cast<std::size_t>(hand)];
}

void ScoreGfx::showScore(std::int32_t totalCode, std::int32_t hand, std::int32_t cardCount) {
    Slot* s = slot(hand);
    // An unplayed total leaves the score that is already showing instead of clearing it.
    if (totalCode == BlackJackConstants::BJ_VALUE_UNPLAYED || !s) {
        return;
    }
    // Hard 17 has code 16 and so goes to frame 18.
    int frame = totalCode + 2;
    std::string label;
    if (cardCount >= 1) {
        // Soft codes run from 23 for soft 12 to 32 for soft 21, so code 28 gives Sc_Soft17.
        if (totalCode >= BlackJackConstants::BJ_VALUE_SOFT12 &&
            totalCode <= BlackJackConstants::BJ_VALUE_SOFT21) {
            label = "Sc_Soft" + std::to_string(totalCode - 11);
        } else if (totalCode == BlackJackConstants::BJ_VALUE_BLACKJACK) {
            label = "Sc_BJ";
        } else if (totalCode == BlackJackConstants::BJ_VALUE_BUST) {
            label = "Sc_Bust";
        }
    }
    // This matters only when cardCount is below 1: bust still gets its label, while soft totals
    // and blackjack then go to a numbered frame.
    if (label.empty() && frame == BlackJackConstants::BJ_VALUE_BUST + 2) {
        label = "Sc_Bust";
    }
    const platform::xml::Node at = SectionValues::at(positions_, {s->positionName});
    s->clip->setX(s->layer->x() - SectionValues::number(at, "xOffSet"));
    s->clip->setY(s->layer->y() + SectionValues::number(at, "yOffSet"));
    if (label.empty()) {
        s->clip->gotoAndStop(frame);
        s->text = std::to_string(frame);
    } else {
        s->clip->gotoAndStop(label);
        s->text = label;
    }
}

void ScoreGfx::clearScores() {
    for (Slot& s : slots_) {
        if (s.clip) {
            s.clip->gotoAndStop(1);
            s.text.clear();
        }
    }
}

std::int32_t ScoreGfx::calculateFinalScore(std::int32_t totalCode) noexcept {
    if (totalCode >= BlackJackConstants::BJ_VALUE_SOFT12 &&
        totalCode <= BlackJackConstants::BJ_VALUE_SOFT21) {
        // Soft 17 is code 28 and gives 16, the code of hard 17.
        return totalCode - 12;
    }
    return 0;
}

std::shared_ptr<platform::display::MovieClip> ScoreGfx::clip(std::int32_t hand) const {
    const Slot* s = slot(hand);
    return s ? s->clip : nullptr;
}

std::string ScoreGfx::text(std::int32_t hand) const {
    const Slot* s = slot(hand);
    return s ? s->text : std::string();
}

void ScoreGfx::dispose() {
    for (Slot& s : slots_) {
        utility::DisposeUtility::cleanContainer(s.clip);
        utility::DisposeUtility::cleanContainer(s.layer);
        s = Slot{};
    }
}

}  // namespace brx::corvid::tablegames::silverdeal::gfx
