#pragma once

#include "games/framework/KickStart.hpp"

namespace brx::corvid::tablegames::silverdeal {

// The blackjack's start-up object: the framework's publishers, then the game's and the UI kit's.
class SilverDealKickStart : public games::framework::KickStart {
public:
    SilverDealKickStart();

    void registerPublishers() override;
};

}  // namespace brx::corvid::tablegames::silverdeal
