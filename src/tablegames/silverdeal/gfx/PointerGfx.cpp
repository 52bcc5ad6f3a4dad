/*
 * Keeps one arrow clip on the felt and places it from the current position of a player hand's card
 * layer and configured offsets. The layers are looked up by name once, at construction, so they
 * must already be on the felt. Each pointing reads the layer's position afresh; the arrow does not
 * follow a layer that moves later.
 */
#include "tablegames/silverdeal/gfx/PointerGfx.hpp"

#include <string>

#include "games/components/Assets.hpp"
#include "tablegames/silverdeal/gfx/Felt.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/DisposeUtility.hpp"
#include "tablegames/silverdeal/utility/SectionValues.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using utility::BlackJackConstants;
using utility::SectionValues;

PointerGfx::PointerGfx(platform::xml::Node pointerPositions,
                       const std::shared_ptr<platform::display::DisplayObjectContainer>& felt)
    : positions_(std::move(pointerPositions)),
      playerH1_(Felt::child(*felt, Felt::PLAYER_HAND1_CARDS)),
      playerH2_(Felt::child(*felt, Felt::PLAYER_HAND2_CARDS)) {
    arrow_ = games::components::Assets::getClip(ARROW);
    arrow_->setName(std::string(ARROW));
    felt->addChild(arrow_);
}

void PointerGfx::pointAt(std::int32_t hand) {
    if (!arrow_) {
        return;
    }
    if (hand == BlackJackConstants::DEALER_HAND) {
        hide();
        return;
    }
    if (hand != BlackJackConstants::PLAYER_HAND1 && hand != BlackJackConstants::PLAYER_HAND2) {
        return;
    }
    const bool first = hand == BlackJackConstants::PLAYER_HAND1;
    const auto& layer = first ? playerH1_ : playerH2_;
    const auto at = SectionValues::at(positions_, {first ? "Hand1" : "Hand2"});
    // The x offset is subtracted and the y offset added: a layer at 300, 200 with offsets 40 and
    // 10 puts the arrow at 260, 210. The layer must have reached its place first.
    arrow_->setX(layer->x() - SectionValues::number(at, "xOffSet"));
    arrow_->setY(layer->y() + SectionValues::number(at, "yOffSet"));
    arrow_->setVisible(true);
}

void PointerGfx::hide() {
    if (arrow_) {
        arrow_->setVisible(false);
    }
}

void PointerGfx::dispose() {
    utility::DisposeUtility::cleanContainer(arrow_);
    utility::DisposeUtility::cleanContainer(playerH1_);
    utility::DisposeUtility::cleanContainer(playerH2_);
    arrow_.reset();
    playerH1_.reset();
    playerH2_.reset();
}

}  // namespace brx::corvid::tablegames::silverdeal::gfx
