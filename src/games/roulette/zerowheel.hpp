#pragma once

#include <string_view>

#include "games/framework/BaseDeviceGame.hpp"

namespace brx::corvid::games::roulette {

// The roulette module as the host starts it. (Included only where a module is started: inside the
// game's own namespace the class name would hide others.)
class zerowheel : public framework::BaseDeviceGame {
public:
    static constexpr std::string_view NAME = "roulette";

protected:
    void kickstart() override;
};

}  // namespace brx::corvid::games::roulette
