/*
 * Builds the static table once, then puts card pictures into the three hand layers and takes them
 * off again. showCard is the centre: it picks a picture, detaches it from its old place, measures
 * the layer, adds the picture and records it in both shown_ and placed_. These two lists must
 * describe the same pictures, so the removals update both. Card-back placeholders lie in the same
 * layers but are tracked apart and removed by their own methods. The layers' names and positions
 * also serve the score and pointer code, which place their clips beside them.
 */
#include "tablegames/silverdeal/gfx/TableGfx.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "games/components/Assets.hpp"
#include "games/components/ui/DisplayObjectHelper.hpp"
#include "games/framework/StageReference.hpp"
#include "games/utils/Cropper.hpp"
#include "games/utils/StringFormatting.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "tablegames/silverdeal/gfx/Felt.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/DisposeUtility.hpp"
#include "tablegames/silverdeal/utility/SectionValues.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using games::components::Assets;
using games::framework::StageReference;
using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Sprite;
using platform::display::TextField;
using utility::BlackJackConstants;
using utility::DisposeUtility;
using utility::SectionValues;

namespace {

bool isCardId(std::int32_t id) noexcept {
    // The upper bound is exclusive, because an accepted id is also used as an index into deck_.
    return id >= BlackJackConstants::DECK_MIN_CARD_VALUE && id < BlackJackConstants::DECK_MAX_CARD_VALUE;
}

}  // namespace

TableGfx::TableGfx(platform::xml::Node cardPositions) : positions_(std::move(cardPositions)) {
    // The order matters for the plaque: buildFeltPicture makes base_ and puts the felt picture in
    // it, and buildPlaque then adds the plaque above that picture.
    buildDeck();
    buildBackground();
    buildFeltPicture();
    buildPlaque();
    buildFelt();
}

void TableGfx::buildDeck() {
    for (std::int32_t id = BlackJackConstants::DECK_MIN_CARD_VALUE;
         id < BlackJackConstants::DECK_MAX_CARD_VALUE; ++id) {
        // Pushed in id order, so that a card's id is its index in deck_.
        deck_.push_back(Assets::getClip("Card" + std::to_string(id)));
    }
    cardWidth_ = deck_.front()->width();
}

void TableGfx::buildBackground() {
    background_ = Felt::level("Background");
    auto picture = Assets::getClip("BackGround");
    picture->setX(StageReference::xOffSet());
    picture->setY(StageReference::yOffSet());
    background_->addChild(picture);
}

// The felt is rasterised once into a bitmap cut to the stage, so the static table is one picture. It
// is drawn when first shown, and the felt art's pictures are decoded then, not at the set-up.
void TableGfx::buildFeltPicture() {
    base_ = Felt::level("Base");
    const auto picture = Assets::getClip("Table");
    // Sizes that truncate to 0 become 1, so that no bitmap is made without pixels.
    const int width = std::max(1, static_cast<int>(picture->width()));
    const int height = std::max(1, static_cast<int>(picture->height()));
    const int stageWidth = std::max(1, StageReference::stageWidth());
    const int stageHeight = std::max(1, StageReference::stageHeight());
    // The callback holds its own reference to the clip and copies of the sizes, because it runs
    // after this method has returned. It draws the art at full size on a transparent bitmap, crops
    // the middle to the stage and copies stageWidth times stageHeight pixels, so the cropped
    // bitmap must hold that many.
    auto cut = std::make_shared<BitmapData>(
        stageWidth, stageHeight, [picture, width, height, stageWidth, stageHeight](std::uint32_t* pixels) {
            BitmapData drawn(width, height, true, 0x00000000);
            platform::display::NodeDrawer::current().draw(*picture, drawn, {}, {}, true);
            const auto cropped = games::utils::Cropper::centerCrop(drawn, stageWidth, stageHeight, true);
            const BitmapData& felt = *cropped;
            std::copy_n(felt.data(),
                        static_cast<std::size_t>(stageWidth) * static_cast<std::size_t>(stageHeight), pixels);
        });
    base_->addChild(Bitmap::create(std::move(cut), platform::display::PixelSnapping::automatic, true));
}

void TableGfx::buildPlaque() {
    plaque_ = Assets::getClip("MinMaxMov");
    plaque_->setX(PLAQUE_X + StageReference::xOffSet());
    plaque_->setY(PLAQUE_Y + StageReference::yOffSet());
    // Starting texts; their height is also what the first fitPlaqueText call centres a shrunken
    // amount on.
    plaqueField("minVal").setText("1");
    plaqueField("maxVal").setText("200");
    base_->addChild(plaque_);
}

void TableGfx::buildFelt() {
    felt_ = Felt::namedSprite(Felt::NAME);
    felt_->setX(StageReference::xOffSet());
    felt_->setY(StageReference::yOffSet());
    Felt::level(Felt::LEVEL)->addChild(felt_);
    // Later children are drawn over earlier ones, so hand 1's cards lie above hand 2's, and both
    // above the dealer's.
    dealer_ = felt_->addChild(Felt::namedSprite(Felt::DEALER_CARDS));
    playerH2_ = felt_->addChild(Felt::namedSprite(Felt::PLAYER_HAND2_CARDS));
    playerH1_ = felt_->addChild(Felt::namedSprite(Felt::PLAYER_HAND1_CARDS));
}

std::shared_ptr<Sprite> TableGfx::layerOf(std::int32_t hand) const {
    switch (hand) {
        case BlackJackConstants::PLAYER_HAND1:
            return playerH1_;
        case BlackJackConstants::PLAYER_HAND2:
            return playerH2_;
        case BlackJackConstants::DEALER_HAND:
            return dealer_;
        default:
            return nullptr;
    }
}

// Works from the layer's width, so the number only tells the first card from the rest. With cards
// 70 wide and a cardSpace of 20, one card makes the layer 70 wide and the second goes to 20; the
// width is then 90 and the third goes to 40. The earlier cards must therefore be in the layer
// already.
double TableGfx::nextCardX(const DisplayObjectContainer& layer, std::int32_t cardNumber) const {
    if (cardNumber == 1) {
        return 0;
    }
    return layer.width() - cardWidth_ + SectionValues::number(positions_, "cardSpace");
}

// Moving the layer carries its cards along. The split flag chooses only between hand 1's two
// starts: hand 2 uses the Split section either way, and any other value counts as the dealer.
void TableGfx::moveToStart(DisplayObject& layer, std::int32_t hand, bool split) const {
    platform::xml::Node start;
    if (hand == BlackJackConstants::PLAYER_HAND1) {
        start = split ? SectionValues::at(positions_, {"Player", "Split", "Hand1"})
                      : SectionValues::at(positions_, {"Player", "Hand1"});
    } else if (hand == BlackJackConstants::PLAYER_HAND2) {
        start = SectionValues::at(positions_, {"Player", "Split", "Hand2"});
    } else {
        start = SectionValues::at(positions_, {"Dealer", "Hand1"});
    }
    layer.setX(SectionValues::number(start, "startX"));
    layer.setY(SectionValues::number(start, "startY"));
}

// The id must have passed isCardId, as it indexes deck_. If id 5 lies in hand 1 and the dealer
// gets id 5 too, the deck's picture is taken and a new clip is made; using the deck's would pull
// it out of hand 1. Asking again for the same place returns the picture already there, so a repeat
// adds no second one.
std::shared_ptr<platform::display::MovieClip> TableGfx::pictureFor(std::int32_t cardId,
                                                                   std::int32_t cardNumber,
                                                                   std::int32_t hand) const {
    bool deckPictureShown = false;
    for (const auto& placed : placed_) {
        if (placed.cardId != cardId) {
            continue;
        }
        if (placed.hand == hand && placed.cardNumber == cardNumber) {
            return placed.picture;
        }
        deckPictureShown = deckPictureShown || placed.picture == deck_[static_cast<std::size_t>(cardId)];
    }
    if (!deckPictureShown) {
        return deck_[static_cast<std::size_t>(cardId)];
    }
    return Assets::getClip("Card" + std::to_string(cardId));
}

void TableGfx::showCard(std::int32_t cardId, std::int32_t cardNumber, std::int32_t hand, bool split) {
    const auto layer = layerOf(hand);
    if (!layer || !isCardId(cardId)) {
        return;
    }
    // This reference keeps the picture alive while its old layer and both lists let go of it; an
    // extra copy is not held by deck_.
    const auto picture = pictureFor(cardId, cardNumber, hand);
    // Leaving its old place first, so that its old layer's width does not count when it returns to it.
    if (const auto parent = picture->parent()) {
        parent->removeChild(picture);
    }
    forgetShown(*picture);
    // Measured before the picture is added, because its own width must not count towards its
    // place.
    const double x = nextCardX(*layer, cardNumber);
    // Only the first card moves the layer, so the split flag has no effect for later cards.
    if (cardNumber == 1) {
        moveToStart(*layer, hand, split);
    }
    picture->setX(x);
    picture->setY(0);
    layer->addChild(picture);
    // layerOf has already turned away any hand but the three, so the hand is a valid index here.
    shown_[static_cast<std::size_t>(hand)].push_back(picture);
    placed_.push_back({picture, cardId, hand, cardNumber});
}

// A picture shown again is listed only at its new place.
void TableGfx::forgetShown(const DisplayObject& picture) {
    // Both lists are searched by the picture's address, not by card id, so another copy of the
    // same card stays listed.
    for (auto& list : shown_) {
        std::erase_if(list, [&](const auto& card) { return card.get() == &picture; });
    }
    std::erase_if(placed_, [&](const Placed& placed) { return placed.picture.get() == &picture; });
}

bool TableGfx::isShowing(std::int32_t cardId, std::int32_t hand) const {
    return timesShowing(cardId, hand) > 0;
}

std::size_t TableGfx::timesShowing(std::int32_t cardId, std::int32_t hand) const {
    return static_cast<std::size_t>(std::count_if(placed_.begin(), placed_.end(), [&](const Placed& placed) {
        return placed.cardId == cardId && placed.hand == hand;
    }));
}

void TableGfx::showCards(const std::vector<std::int32_t>& cardIds, std::int32_t hand, bool split) {
    for (std::size_t i = 0; i < cardIds.size(); ++i) {
        showCard(cardIds[i], static_cast<std::int32_t>(i) + 1, hand, split);
    }
}

void TableGfx::removePlayerCard(std::int32_t cardNumber, std::int32_t hand) {
    if (hand != BlackJackConstants::PLAYER_HAND1 && hand != BlackJackConstants::PLAYER_HAND2) {
        return;
    }
    const auto layer = layerOf(hand);
    // The number counts the layer's children from 1, so it names a place in the drawing order, not
    // the cardNumber stored in placed_.
    const int index = cardNumber - 1;
    if (index >= 0 && index < layer->numChildren()) {
        forgetShown(*layer->removeChildAt(index));
    }
}

// Takes off what shown_ lists; placeholders stay until removeCardBackDaisy. The deck's own
// pictures remain in deck_ for the next round, while extra copies lose their entries here.
void TableGfx::removeAllCards() {
    for (auto& list : shown_) {
        for (const auto& picture : list) {
            if (const auto parent = picture->parent()) {
                parent->removeChild(picture);
            }
        }
        list.clear();
    }
    placed_.clear();
}

void TableGfx::showCardBackDaisy(std::int32_t cardNumber, std::int32_t hand, bool firstTimePlayer,
                                 bool initialDeal) {
    const auto layer = layerOf(hand);
    if (!layer) {
        return;
    }
    const double x = nextCardX(*layer, cardNumber);
    // Without both flags the layer stays where it was last put.
    if (cardNumber == 1 && firstTimePlayer && initialDeal) {
        moveToStart(*layer, hand, false);
    }
    auto placeholder = Assets::getClip("CardBackDaisy");
    placeholder->setX(x);
    placeholder->setY(0);
    // The placeholder widens the layer, so nextCardX counts it like a card until it is removed.
    layer->addChild(placeholder);
    // Held weakly, so this list does not keep a placeholder alive once its layer has let it go.
    placeholders_.push_back(placeholder);
}

void TableGfx::removeCardBackDaisyByHand(std::int32_t hand) {
    const auto layer = layerOf(hand);
    if (!layer) {
        return;
    }
    // An entry goes when its placeholder no longer exists or lies in this layer; those of the
    // other hands stay listed.
    std::erase_if(placeholders_, [&](const std::weak_ptr<DisplayObject>& held) {
        const auto placeholder = held.lock();
        if (!placeholder) {
            return true;
        }
        if (placeholder->parent() != layer) {
            return false;
        }
        layer->removeChild(placeholder);
        return true;
    });
}

void TableGfx::removeCardBackDaisy() {
    for (const std::int32_t hand : {BlackJackConstants::PLAYER_HAND1, BlackJackConstants::PLAYER_HAND2,
                                    BlackJackConstants::DEALER_HAND}) {
        removeCardBackDaisyByHand(hand);
    }
}

TextField& TableGfx::plaqueField(std::string_view name) const {
    // The cast gives null both for a missing child and for one that is not a text field. Either
    // throws, already at construction, since buildPlaque asks for both fields.
    auto field = std::dynamic_pointer_cast<TextField>(plaque_->getChildByName(name));
    if (!field) {
        throw std::runtime_error("The plaque MinMaxMov has no text field " + std::string(name) + ".");
    }
    return *field;
}

void TableGfx::plaqueMinVal(std::uint32_t amount) {
    fitPlaqueText(plaqueField("minVal"), amount);
}

void TableGfx::plaqueMaxVal(std::uint32_t amount) {
    fitPlaqueText(plaqueField("maxVal"), amount);
}

// Shrinks one point at a time until the text lies 6 units inside its field, down to the smallest
// size the UI kit uses, and keeps the text centred where the old one was.
void TableGfx::fitPlaqueText(TextField& field, std::uint32_t amount) {
    // Both values describe the old text, so they are read before it changes. With y at 100 and a
    // height of 20, a shrunken height of 14 gives y 103, which keeps the middle at 110.
    const double noted = field.y();
    const double notedHeight = field.textHeight();
    field.setText(games::utils::StringFormatting::formatAsCredits(amount));
    bool lowered = false;
    auto format = field.getTextFormat();
    // The next size is tested before it is applied, so the loop never goes below the minimum, and
    // the text may still be too large when it stops. An unset size counts as 12.
    while ((field.textWidth() > field.width() - 6 || field.textHeight() > field.height() - 6) &&
           format.size.value_or(12) - 1 >= games::components::ui::DisplayObjectHelper::MIN_FONT_SIZE) {
        format.size = format.size.value_or(12) - 1;
        // Applied at each step, because the loop measures the field's text again with the new
        // size.
        field.setTextFormat(format);
        lowered = true;
    }
    if (lowered) {
        field.setY(noted + (notedHeight - field.textHeight()) / 2);
    }
}

// The containers are cleaned before their pointers are released. From then on layerOf gives null,
// so showCard and the placeholder methods return without doing anything.
void TableGfx::dispose() {
    DisposeUtility::cleanVector(&deck_);
    for (auto& list : shown_) {
        DisposeUtility::cleanVector(&list);
    }
    placed_.clear();
    placeholders_.clear();
    DisposeUtility::cleanContainer(background_);
    DisposeUtility::cleanContainer(playerH1_);
    DisposeUtility::cleanContainer(playerH2_);
    DisposeUtility::cleanContainer(dealer_);
    DisposeUtility::cleanContainer(base_);
    background_.reset();
    base_.reset();
    plaque_.reset();
    felt_.reset();
    dealer_.reset();
    playerH2_.reset();
    playerH1_.reset();
}

}  // namespace brx::corvid::tablegames::silverdeal::gfx
