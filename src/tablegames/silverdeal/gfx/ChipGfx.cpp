/*
 * Builds the chip piles of the felt from the chips section and keeps the amounts they show. The
 * constructor makes containers, scaled chip images, the tap area and the piles, and all piles
 * share one chip set and one image map. showChips and removeChips are the way amounts reach a
 * pile, and a tap on the bet area goes through showChips too, so it meets the same table limits.
 * The main bet pile stays attached and is shown or hidden, while the other piles are attached when
 * shown and detached when removed.
 */
#include "tablegames/silverdeal/gfx/ChipGfx.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "games/components/Assets.hpp"
#include "games/events/ChipPileEvent.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "tablegames/silverdeal/gfx/Felt.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/DirectorRelay.hpp"
#include "tablegames/silverdeal/utility/DirectorServices.hpp"
#include "tablegames/silverdeal/utility/DisposeUtility.hpp"
#include "tablegames/silverdeal/utility/SectionValues.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using platform::display::BitmapData;
using platform::display::Sprite;
using utility::BlackJackConstants;
using utility::DisposeUtility;
using utility::SectionValues;

namespace {

// A new image of the source scaled by |scale| with smoothing, drawn when its pixels are first needed:
// a table shows few of its chips at the start, and each drawn would decode its picture. The source is
// released once it is drawn.
std::shared_ptr<BitmapData> scaled(std::shared_ptr<BitmapData> source, double scale) {
    // Asked now, so that a table built with nothing to draw with fails as it is built.
    (void)platform::display::NodeDrawer::current();
    // A negative scale would give a negative size, so only its magnitude counts. Sizes are cut to
    // whole pixels but never below one: a width of 3 at 0.25 gives 0.75, cut to 0, then raised to
    // 1. Both are read here because the lambda below takes the source over by move.
    scale = std::abs(scale);
    const int width = std::max(1, static_cast<int>(source->width() * scale));
    const int height = std::max(1, static_cast<int>(source->height() * scale));
    return std::make_shared<BitmapData>(
        width, height,
        [source = std::move(source), scale, width, height](std::uint32_t* pixels) {
            // Drawn into a transparent image of its own first, so that clear parts of the chip
            // stay clear, then copied out as one block of width times height pixels.
            BitmapData image(width, height, true, 0x00000000);
            const auto picture =
                platform::display::Bitmap::create(source, platform::display::PixelSnapping::never, true);
            platform::display::NodeDrawer::current().draw(
                *picture, image, platform::display::Matrix::createBox(scale, scale), {}, true);
            std::memcpy(pixels, image.data(),
                        static_cast<std::size_t>(width) * height * sizeof(std::uint32_t));
        },
        true);
}

}  // namespace

ChipGfx::ChipGfx(platform::xml::Node chips, platform::display::DisplayObjectContainer& felt)
    : section_(std::move(chips)),
      chipSet_(std::make_shared<games::components::chips::ChipSet>()),
      chipGraphics_(std::make_shared<ChipImages>()) {
    // The order matters: the tap area and the main pile are added to a container, and each pile is
    // handed the chip rectangle that buildChips measures.
    buildContainers(felt);
    buildChips();
    buildTapArea();
    buildPiles();
}

void ChipGfx::buildContainers(platform::display::DisplayObjectContainer& felt) {
    places_[BlackJackConstants::CHIP_HAND1].container = felt.addChild(Felt::namedSprite(HAND1_CONTAINER));
    places_[BlackJackConstants::CHIP_HAND1_SPLIT].container =
        felt.addChild(Felt::namedSprite(HAND1_SPLIT_CONTAINER));
    places_[BlackJackConstants::CHIP_HAND2].container =
        felt.addChild(Felt::namedSprite(HAND2_SPLIT_CONTAINER));
    places_[BlackJackConstants::CHIP_INS].container = felt.addChild(Felt::namedSprite(INS_CONTAINER));
    places_[BlackJackConstants::CHIP_WIN].container = felt.addChild(Felt::namedSprite(WIN_CONTAINER));
}

// Only listed values that have art join the set, in list order. The map is still empty just for
// the first of them, so that chip's scaled size becomes the rectangle used by every pile.
void ChipGfx::buildChips() {
    const auto listed = SectionValues::chipList(
        SectionValues::at(section_, {"ValidList"}).attributeOr("chips", ""), "Chips/ValidList");
    const ChipArt art(listed, ChipArt::registryAssets());
    for (const std::int32_t value : art.chipsOf(listed)) {
        auto image = scaled(games::components::Assets::getBitmapData(art.assetId(value)), CHIP_SCALE);
        if (chipGraphics_->empty()) {
            chipRect_ = {0, 0, static_cast<double>(image->width()), static_cast<double>(image->height())};
        }
        chipSet_->push_back(value);
        (*chipGraphics_)[value] = std::move(image);
    }
}

// The shape is given only as the button's last state and the other three are null, so the area
// takes clicks without a picture of its own. It enters the main container before the pile does and
// is therefore its child 0, which removeChips has to respect.
void ChipGfx::buildTapArea() {
    const auto hitArea = SectionValues::at(section_, {"HitArea"});
    const auto sprite = SectionValues::at(hitArea, {"HitSprite"});
    auto hit = Sprite::create();
    hit->graphics().beginFill(0xFF9900, 0.1);
    hit->graphics().drawRoundRect(SectionValues::number(sprite, "x"), SectionValues::number(sprite, "y"),
                                  SectionValues::number(sprite, "width"),
                                  SectionValues::number(sprite, "height"),
                                  SectionValues::number(sprite, "ellipsWidth"));
    hit->graphics().endFill();
    tapArea_ = platform::display::SimpleButton::create(nullptr, nullptr, nullptr, hit);
    tapArea_->setName(std::string(TAP_AREA));
    tapArea_->setUseHandCursor(false);
    tapArea_->setX(SectionValues::number(hitArea, "x"));
    tapArea_->setY(SectionValues::number(hitArea, "y"));
    places_[BlackJackConstants::CHIP_HAND1].container->addChild(tapArea_);
}

// The position is a path below Positions, so {"Split", "Hand1"} reads Positions/Split/Hand1. With
// whole set, coordinates are cut toward zero: 12.7 becomes 12 and -12.7 becomes -12.
std::shared_ptr<ChipPileSpriteRenderer> ChipGfx::newPile(std::initializer_list<std::string_view> position,
                                                         bool whole) const {
    const auto pileSection = SectionValues::at(section_, {"ChipPile"});
    auto made = std::make_shared<ChipPileSpriteRenderer>(
        static_cast<std::int32_t>(SectionValues::number(pileSection, "maxHeight")),
        static_cast<std::int32_t>(SectionValues::number(pileSection, "yOffset")), chipRect_, chipSet_,
        chipGraphics_, games::components::Assets::getClip("ChipPlaque"));
    const auto at = SectionValues::at(SectionValues::at(section_, {"Positions"}), position);
    const double x = SectionValues::number(at, "x");
    const double y = SectionValues::number(at, "y");
    made->setX(whole ? std::trunc(x) : x);
    made->setY(whole ? std::trunc(y) : y);
    return made;
}

std::shared_ptr<ChipPileSpriteRenderer> ChipGfx::newPile(std::string_view position) const {
    return newPile({position}, false);
}

// Only the main pile is attached here; the other four wait for showChips to add them to their
// containers.
void ChipGfx::buildPiles() {
    places_[BlackJackConstants::CHIP_HAND1].pile = newPile("Hand1");
    places_[BlackJackConstants::CHIP_HAND1].container->addChild(places_[BlackJackConstants::CHIP_HAND1].pile);
    places_[BlackJackConstants::CHIP_INS].pile = newPile("InsHand1");
    places_[BlackJackConstants::CHIP_WIN].pile = newPile("Win");
    places_[BlackJackConstants::CHIP_HAND1_SPLIT].pile = newPile({"Split", "Hand1"}, true);
    places_[BlackJackConstants::CHIP_HAND2].pile = newPile({"Split", "Hand2"}, true);
}

// Null for a place out of range or without a pile, which is also the state after dispose; callers
// must check it.
ChipGfx::Place* ChipGfx::placeOf(std::uint32_t place) {
    return place < places_.size() && places_[place].pile ? &places_[place] : nullptr;
}

std::shared_ptr<ChipPileSpriteRenderer> ChipGfx::pile(std::uint32_t place) const {
    return place < places_.size() ? places_[place].pile : nullptr;
}

// Returns the amount after limits, even when the place has no pile. A win is never limited and
// insurance is only capped: with a maximum of 5000, insurance of 6000 shows 5000, while 20 stays
// 20 whatever the minimum is.
std::int32_t ChipGfx::showChips(std::uint32_t value, std::uint32_t place, bool ignoreServerSettings) {
    Money shown = Money::fromUnsigned(value);
    if (place != BlackJackConstants::CHIP_WIN && !ignoreServerSettings) {
        shown =
            place == BlackJackConstants::CHIP_INS ? std::min(shown, limits_.maxBet) : limits_.clamp(shown);
    }
    const std::int32_t amount = shown.clampedSigned();
    Place* target = placeOf(place);
    if (!target) {
        return amount;
    }
    const auto& main = places_[BlackJackConstants::CHIP_HAND1].pile;
    switch (place) {
        case BlackJackConstants::CHIP_HAND1:
            main->setVisible(true);
            main->setChipValue(amount);
            // A bet shown past the limits counts as proposed until it is shown normally or
            // removed; onBetTap then starts from zero instead of adding to it.
            proposed_ = ignoreServerSettings && amount > 0;
            break;
        case BlackJackConstants::CHIP_HAND1_SPLIT:
        case BlackJackConstants::CHIP_HAND2:
            // Split piles copy the main pile and ignore the value passed in, so the main bet must
            // be on show first. The returned amount still comes from the argument.
            target->pile->setChipValue(main->chipValue());
            target->container->addChild(target->pile);
            break;
        default:
            target->pile->setChipValue(amount);
            target->container->addChild(target->pile);
            break;
    }
    return amount;
}

void ChipGfx::removeChips(std::uint32_t place) {
    Place* target = placeOf(place);
    if (!target) {
        return;
    }
    // The main pile is hidden and zeroed rather than detached, because child 0 of its container is
    // the tap area and removing that would end betting by tap.
    if (place == BlackJackConstants::CHIP_HAND1) {
        proposed_ = false;
        target->pile->setVisible(false);
        target->pile->setChipValue(0);
    } else if (target->container->numChildren() > 0) {
        target->container->removeChildAt(0);
    }
}

void ChipGfx::removeAllChips() {
    for (const auto place :
         {BlackJackConstants::CHIP_HAND1_SPLIT, BlackJackConstants::CHIP_HAND2, BlackJackConstants::CHIP_WIN,
          BlackJackConstants::CHIP_INS, BlackJackConstants::CHIP_HAND1}) {
        removeChips(static_cast<std::uint32_t>(place));
    }
    places_[BlackJackConstants::CHIP_HAND1].pile->setChipValue(0);
}

void ChipGfx::startEvents() {
    // A second start must not connect again, or one tap would add the chip twice.
    if (!tapEvents_.empty() || !tapArea_) {
        return;
    }
    tapEvents_.add(tapArea_->connect(platform::display::MouseEvent::CLICK,
                                     [this](platform::events::Event&) { onBetTap(); }));
}

void ChipGfx::stopEvents() {
    tapEvents_.clear();
}

// Adds the current chip to the bet, or replaces a proposed bet: with 300 proposed and a chip of
// 100, the sum is 100, not 400.
void ChipGfx::onBetTap() {
    const Money placed =
        proposed_ ? Money() : Money::fromSigned(places_[BlackJackConstants::CHIP_HAND1].pile->chipValue());
    const Money sum = placed + Money::fromSigned(currentChip_);
    const std::int32_t shown = showChips(sum.clampedUnsigned(), BlackJackConstants::CHIP_HAND1);
    // The sound depends on the sum before clamping, the notice on the amount shown. With a maximum
    // of 500, a bet of 450 and a chip of 100, the sum of 550 is shown as 500: no chip sound, but
    // the notice goes out.
    if (limits_.allows(sum)) {
        utility::DirectorRelay::playSound(SND_CHIP);
    }
    if (Money::fromSigned(shown) == limits_.maxBet) {
        utility::DirectorRelay::publish(utility::DirectorServices::SERVICE_MAX_BET_REACHED);
    }
    // Sent after the pile has changed, and on every tap, even if the amount stayed at the maximum.
    games::events::ChipPileEvent changed(games::events::ChipPileEvent::QUEUE_RENDER_COMPLETE, false, false,
                                         shown);
    dispatchEvent(changed);
}

// Taps stop first, so none can reach a pile being torn down. The images and the chip set are
// shared with the piles and are emptied only after each pile is disposed.
void ChipGfx::dispose() {
    stopEvents();
    for (Place& place : places_) {
        if (place.pile) {
            DisposeUtility::cleanContainer(place.pile->plaque());
            place.pile->dispose();
        }
        DisposeUtility::cleanContainer(place.container);
        place = Place{};
    }
    tapArea_.reset();
    for (auto& [value, image] : *chipGraphics_) {
        DisposeUtility::cleanBmpData(image);
    }
    chipGraphics_->clear();
    chipSet_->clear();
}

}  // namespace brx::corvid::tablegames::silverdeal::gfx
