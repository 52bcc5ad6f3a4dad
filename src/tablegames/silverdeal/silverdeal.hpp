#pragma once

#include <string_view>

#include "games/framework/BaseDeviceGame.hpp"

namespace brx::corvid::tablegames::silverdeal {

// The blackjack module as the host starts it. (Included only where a module is started: inside the
// game's own namespace the class name would hide the namespace's.)
class silverdeal : public games::framework::BaseDeviceGame {
public:
    static constexpr std::string_view NAME = "blackjack";

protected:
    void kickstart() override;
};

}  // namespace brx::corvid::tablegames::silverdeal
