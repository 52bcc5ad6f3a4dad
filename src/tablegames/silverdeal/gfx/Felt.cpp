/*
 * Looks up the table's shared containers by name and turns a missing one into an exception at the
 * point of lookup, so callers can use the result without a null test. find() builds on level(),
 * and widgets use child() for the layers they place things against. The class keeps no state; each
 * call searches the display tree afresh.
 */
#include "tablegames/silverdeal/gfx/Felt.hpp"

#include <stdexcept>
#include <string>

#include "games/framework/StageReference.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using platform::display::DisplayObjectContainer;
using utility::BlackJackConstants;

std::shared_ptr<DisplayObjectContainer> Felt::level(std::string_view name) {
    auto found = games::framework::StageReference::getLevel(name);
    if (!found) {
        throw std::runtime_error("The stage has no level " + std::string(name) + ".");
    }
    return found;
}

std::shared_ptr<DisplayObjectContainer> Felt::find() {
    // The cast also gives null when a child of that name exists but is no container, so both cases
    // end in the exception below.
    auto felt = std::dynamic_pointer_cast<DisplayObjectContainer>(level(LEVEL)->getChildByName(NAME));
    if (!felt) {
        throw std::runtime_error("The level Table holds no Felt: the table is built first.");
    }
    return felt;
}

std::shared_ptr<DisplayObjectContainer> Felt::child(const DisplayObjectContainer& felt,
                                                    std::string_view name) {
    auto found = std::dynamic_pointer_cast<DisplayObjectContainer>(felt.getChildByName(name));
    if (!found) {
        throw std::runtime_error("The Felt holds no " + std::string(name) + ".");
    }
    return found;
}

std::shared_ptr<platform::display::Sprite> Felt::namedSprite(std::string_view name) {
    auto sprite = platform::display::Sprite::create();
    sprite->setName(std::string(name));
    return sprite;
}

std::string_view Felt::cardLayerName(std::int32_t hand) noexcept {
    switch (hand) {
        case BlackJackConstants::PLAYER_HAND1:
            return PLAYER_HAND1_CARDS;
        case BlackJackConstants::PLAYER_HAND2:
            return PLAYER_HAND2_CARDS;
        case BlackJackConstants::DEALER_HAND:
            return DEALER_CARDS;
        default:
            // An empty name marks a hand without a layer; the other results view static constants
            // and stay valid.
            return {};
    }
}

}  // namespace brx::corvid::tablegames::silverdeal::gfx
