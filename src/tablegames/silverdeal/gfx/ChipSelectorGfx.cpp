/*
 * Turns the table limits and the offered chips into a ring of choices and draws the current chip
 * with its two neighbours. The constructor snaps the limits first, then fits the default chip into
 * them and builds the ring, since both later steps read the snapped limits. An arrow tap goes
 * through turn(), which empties the slots, to moveTo(), which settles the chip, draws it and
 * dispatches the change. The small neighbour images come from outside through setSmallChipGfx(),
 * so they have to be set before the first moveTo() for the side slots to show anything.
 */
#include "tablegames/silverdeal/gfx/ChipSelectorGfx.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "games/components/Assets.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/MouseEvent.hpp"
#include "tablegames/silverdeal/events/ChipSelectorEvent.hpp"
#include "tablegames/silverdeal/gfx/Felt.hpp"
#include "tablegames/silverdeal/utility/DisposeUtility.hpp"
#include "tablegames/silverdeal/utility/SectionValues.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using platform::display::DisplayObjectContainer;
using utility::SectionValues;

ChipSelectorGfx::ChipSelectorGfx(platform::xml::Node chipSelector, std::int32_t maxBet, std::int32_t minBet,
                                 platform::display::DisplayObjectContainer& felt)
    : TableLimitsHolder({Money::fromSigned(minBet), Money::fromSigned(maxBet), Money()}),
      section_(std::move(chipSelector)) {
    art_ = games::components::Assets::getClip(ART);
    art_->setName(std::string(ART));
    art_->setX(SectionValues::number(section_, "x"));
    art_->setY(SectionValues::number(section_, "y"));
    felt.addChild(art_);
    // The middle slot holds the current chip, with the next one in slot 3 and the previous one in
    // slot 1. A slot missing from the art stops the construction with an exception.
    current_ = slot("chippos2");
    next_ = slot("chippos3");
    previous_ = slot("chippos1");
    const auto listed = SectionValues::chipList(section_.attributeOr("chips", ""), "ChipSelector/chips");
    const ChipArt chipArt(listed, ChipArt::registryAssets());
    const auto offered = chipArt.chipsOf(listed);
    snapLimits(offered);
    currentChip_ = static_cast<std::int32_t>(SectionValues::number(section_, "defaultChip"));
    // The parameters hide the accessors of the same name, so this-> is needed to read the snapped
    // limits. With chips 5, 25 and 100 and a minimum of 10, the limit is now 25, and a default
    // chip of 5 becomes 25.
    if (currentChip_ < this->minBet()) {
        currentChip_ = this->minBet();
    } else if (currentChip_ > this->maxBet()) {
        currentChip_ = this->maxBet();
    }
    buildRing(offered, chipArt);
}

std::shared_ptr<DisplayObjectContainer> ChipSelectorGfx::slot(std::string_view name) const {
    auto found = std::dynamic_pointer_cast<DisplayObjectContainer>(art_->getChildByName(name));
    if (!found) {
        throw std::runtime_error("The art ChipSelector has no slot " + std::string(name) + ".");
    }
    return found;
}

// Needs the chips in ascending order, as it takes the first and last as the extremes and searches
// for the first larger one. A maximum below the smallest chip is left as it is while the minimum
// is raised to that chip, so the minimum can end above the maximum and the ring is then empty.
void ChipSelectorGfx::snapLimits(const std::vector<std::int32_t>& offered) {
    if (offered.empty()) {
        return;
    }
    // The neighbours strictly around a value that is no offered chip, if it lies between two.
    const auto between = [&](std::int32_t value, bool lower) -> std::optional<std::int32_t> {
        // With chips 5, 25 and 100, the value 60 finds 100 above and 25 below: a maximum of 60
        // becomes 25 and a minimum of 60 becomes 100. The value 25 equals the chip before the one
        // found and needs no change.
        const auto above =
            std::find_if(offered.begin(), offered.end(), [&](std::int32_t c) { return c > value; });
        if (above == offered.begin() || above == offered.end() || *std::prev(above) == value) {
            return std::nullopt;
        }
        return lower ? *std::prev(above) : *above;
    };
    if (maxBet() > offered.back()) {
        setMaxBet(offered.back());
    } else if (const auto lower = between(maxBet(), true)) {
        setMaxBet(*lower);
    }
    if (minBet() < offered.front()) {
        setMinBet(offered.front());
    } else if (const auto higher = between(minBet(), false)) {
        setMinBet(*higher);
    }
}

void ChipSelectorGfx::buildRing(const std::vector<std::int32_t>& offered, const ChipArt& chipArt) {
    for (const std::int32_t chip : offered) {
        if (chip >= minBet() && chip <= maxBet()) {
            order_.push_back(chip);
        }
    }
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Entry entry;
        entry.image = games::components::Assets::getBitmapData(chipArt.assetId(order_[i]));
        // The ends wrap: in 5, 25, 100 the chip after 100 is 5 and the one before 5 is 100. A lone
        // chip keeps 0 for both neighbours, so its side slots stay empty.
        if (order_.size() > 1) {
            entry.previous = i == 0 ? order_.back() : order_[i - 1];
            entry.next = i + 1 == order_.size() ? order_.front() : order_[i + 1];
        }
        ring_[order_[i]] = std::move(entry);
    }
}

std::vector<std::int32_t> ChipSelectorGfx::ring() const {
    return order_;
}

// The pointer leads into the map, whose entries stay in place when others are added, so moveTo()
// can keep it until dispose() clears the ring. Null means the chip is not in the ring.
const ChipSelectorGfx::Entry* ChipSelectorGfx::entryOf(std::int32_t chip) const {
    const auto found = ring_.find(chip);
    return found == ring_.end() ? nullptr : &found->second;
}

// Gives 0 when the current chip is not in the ring or has no neighbour; moveTo() then lifts that 0
// to the lower limit.
std::int32_t ChipSelectorGfx::nextChip() const {
    const Entry* entry = entryOf(currentChip_);
    return entry ? entry->next : 0;
}

std::int32_t ChipSelectorGfx::previousChip() const {
    const Entry* entry = entryOf(currentChip_);
    return entry ? entry->previous : 0;
}

void ChipSelectorGfx::placeSlot(DisplayObjectContainer& target, std::string_view position) const {
    const auto at = SectionValues::at(section_, {position});
    target.setX(SectionValues::number(at, "x"));
    target.setY(SectionValues::number(at, "y"));
}

void ChipSelectorGfx::showIn(DisplayObjectContainer& target,
                             const std::shared_ptr<platform::display::BitmapData>& image) {
    if (image) {
        target.addChild(
            platform::display::Bitmap::create(image, platform::display::PixelSnapping::automatic, true));
    }
}

// Only adds pictures and never takes old ones away, which is why turn() empties the slots
// beforehand. The event goes out even when the chip is unchanged or has no entry to draw.
void ChipSelectorGfx::moveTo(std::int32_t chip) {
    if (chip == -1) {
        chip = currentChip_;
    }
    // std::clamp requires its lower bound not to exceed the upper one. Taking the smaller of the
    // two limits keeps that true when snapping has left the minimum above the maximum; the result
    // is then the maximum.
    chip = std::clamp(chip, std::min(minBet(), maxBet()), maxBet());
    currentChip_ = chip;
    currentEntry_ = entryOf(chip);
    if (currentEntry_) {
        showIn(*current_, currentEntry_->image);
        const auto small = [&](std::int32_t value) {
            const auto found = smallChipGfx_.find(value);
            return found == smallChipGfx_.end() ? nullptr : found->second;
        };
        showIn(*next_, small(currentEntry_->next));
        showIn(*previous_, small(currentEntry_->previous));
    }
    placeSlot(*current_, "ChipCurrent");
    placeSlot(*next_, "ChipNext");
    placeSlot(*previous_, "ChipPrev");
    events::ChipSelectorEvent changed(events::ChipSelectorEvent::CHIP_CHANGED, chip);
    dispatchEvent(changed);
}

void ChipSelectorGfx::turn(bool forward) {
    // A slot may be empty (a neighbour without an image): only what is there is taken away.
    for (const auto& target : {current_, next_, previous_}) {
        if (target && target->numChildren() > 0) {
            target->removeChildAt(0);
        }
    }
    moveTo(forward ? nextChip() : previousChip());
}

void ChipSelectorGfx::startEvents() {
    // A second call would otherwise connect the arrows twice and turn the ring two steps a tap.
    // After dispose() there is no art left and the call does nothing.
    if (!arrowEvents_.empty() || !art_) {
        return;
    }
    const auto dec = art_->getChildByName("dec_chip");
    const auto inc = art_->getChildByName("inc_chip");
    // Both arrows are checked before either is connected, so a failure leaves no connection
    // behind.
    if (!dec || !inc) {
        throw std::runtime_error("The art ChipSelector lacks dec_chip or inc_chip.");
    }
    arrowEvents_.add(dec->connect(platform::display::MouseEvent::CLICK,
                                  [this](platform::events::Event&) { turn(false); }));
    arrowEvents_.add(
        inc->connect(platform::display::MouseEvent::CLICK, [this](platform::events::Event&) { turn(true); }));
}

void ChipSelectorGfx::stopEvents() {
    arrowEvents_.clear();
}

void ChipSelectorGfx::dispose() {
    stopEvents();
    for (const auto& target : {current_, next_, previous_}) {
        utility::DisposeUtility::cleanContainer(target);
    }
    utility::DisposeUtility::cleanContainer(art_);
    // Only the ring's full-size images are released here. The small ones belong to the piles, so
    // their map is just emptied.
    for (auto& [chip, entry] : ring_) {
        utility::DisposeUtility::cleanBmpData(entry.image);
    }
    ring_.clear();
    order_.clear();
    currentEntry_ = nullptr;
    smallChipGfx_.clear();
    art_.reset();
    current_.reset();
    next_.reset();
    previous_.reset();
}

}  // namespace brx::corvid::tablegames::silverdeal::gfx
