#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

// The table: background and felt picture, the limits plaque, the node "Felt" with the three card
// layers, and the 52 card pictures (one per card id, moved between the layers as the rounds go).
// A shoe of several decks deals one id more than once in a round: a further showing of an id that
// is already on the felt at another place gets a picture of its own, dropped when it comes off.
// Cards of a hand are laid `cardSpace` apart from the hand layer's origin; the layer itself is moved
// to the hand's configured start by the hand's first card.
class TableGfx {
public:
    using Cards = std::vector<std::shared_ptr<platform::display::MovieClip>>;

    static constexpr double PLAQUE_X = 381.85;
    static constexpr double PLAQUE_Y = 165.45;

    // Builds the whole table from the "CardPositions" section; the levels "Background", "Base" and
    // "Table" must exist and the art must be declared.
    explicit TableGfx(platform::xml::Node cardPositions);

    void showCard(std::int32_t cardId, std::int32_t cardNumber, std::int32_t hand, bool split);
    // Ids outside 0..51 (the -1 of a first-time player's hand) are skipped; the next card still takes
    // its own position's number.
    void showCards(const std::vector<std::int32_t>& cardIds, std::int32_t hand, bool split);
    void removePlayerCard(std::int32_t cardNumber, std::int32_t hand);
    void removeAllCards();
    void showCardBackDaisy(std::int32_t cardNumber, std::int32_t hand, bool firstTimePlayer = false,
                           bool initialDeal = false);
    void removeCardBackDaisy();
    void removeCardBackDaisyByHand(std::int32_t hand);

    // The plaque's limits, in minor units, as money text shrunk to fit its field.
    void plaqueMinVal(std::uint32_t amount);
    void plaqueMaxVal(std::uint32_t amount);

    const std::shared_ptr<platform::display::Sprite>& playerH1_layer() const noexcept { return playerH1_; }
    const std::shared_ptr<platform::display::Sprite>& playerH2_layer() const noexcept { return playerH2_; }
    const std::shared_ptr<platform::display::Sprite>& dealerH_layer() const noexcept { return dealer_; }
    const std::shared_ptr<platform::display::Sprite>& table() const noexcept { return felt_; }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& background_layer() const noexcept {
        return background_;
    }
    const Cards& showingPlayerCards_H1() const noexcept { return shown_[0]; }
    const Cards& showingPlayerCards_H2() const noexcept { return shown_[1]; }
    const Cards& showingDealerCards() const noexcept { return shown_[2]; }
    // Whether a picture of the card is shown in that hand.
    bool isShowing(std::int32_t cardId, std::int32_t hand) const;
    // How many pictures of the card that hand shows.
    std::size_t timesShowing(std::int32_t cardId, std::int32_t hand) const;
    // The card width, taken from card 0's picture.
    double cardWidth() const noexcept { return cardWidth_; }

    void dispose();

private:
    // Where a shown picture lies: its hand and card number.
    struct Placed {
        std::shared_ptr<platform::display::MovieClip> picture;
        std::int32_t cardId;
        std::int32_t hand;
        std::int32_t cardNumber;
    };

    // The picture for a showing of the id at that place: the one already there, else the deck's
    // own while it is off the felt, else a new one.
    std::shared_ptr<platform::display::MovieClip> pictureFor(std::int32_t cardId, std::int32_t cardNumber,
                                                             std::int32_t hand) const;
    void buildDeck();
    void buildBackground();
    void buildFeltPicture();
    void buildPlaque();
    void buildFelt();
    // The hand's layer, or null for any other hand.
    std::shared_ptr<platform::display::Sprite> layerOf(std::int32_t hand) const;
    // The point of the next card in the layer; card number 1 is the origin.
    double nextCardX(const platform::display::DisplayObjectContainer& layer, std::int32_t cardNumber) const;
    void moveToStart(platform::display::DisplayObject& layer, std::int32_t hand, bool split) const;
    void forgetShown(const platform::display::DisplayObject& picture);
    static void fitPlaqueText(platform::display::TextField& field, std::uint32_t amount);
    platform::display::TextField& plaqueField(std::string_view name) const;

    platform::xml::Node positions_;
    Cards deck_;
    double cardWidth_ = 0;
    std::array<Cards, 3> shown_;
    std::vector<Placed> placed_;
    std::vector<std::weak_ptr<platform::display::DisplayObject>> placeholders_;
    std::shared_ptr<platform::display::DisplayObjectContainer> background_;
    std::shared_ptr<platform::display::DisplayObjectContainer> base_;
    std::shared_ptr<platform::display::MovieClip> plaque_;
    std::shared_ptr<platform::display::Sprite> felt_;
    std::shared_ptr<platform::display::Sprite> dealer_;
    std::shared_ptr<platform::display::Sprite> playerH2_;
    std::shared_ptr<platform::display::Sprite> playerH1_;
};

}  // namespace brx::corvid::tablegames::silverdeal::gfx
