/*
 * Starts the blackjack module: the kick-start object is stored in _kickstart first, so the member
 * is set while setup runs.
 */
#include "tablegames/silverdeal/silverdeal.hpp"

#include <memory>

#include "tablegames/silverdeal/SilverDealKickStart.hpp"

namespace brx::corvid::tablegames::silverdeal {

void silverdeal::kickstart() {
    auto start = std::make_shared<SilverDealKickStart>();
    _kickstart = start;
    start->setup(_api, _dOC);
}

}  // namespace brx::corvid::tablegames::silverdeal
