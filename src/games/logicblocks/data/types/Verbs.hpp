#pragma once

#include <string_view>

namespace brx::corvid::games::logicblocks::data::types {

// The verbs the framework itself acts on; every other verb belongs to the game.
class Verbs {
public:
    Verbs() = delete;

    static constexpr std::string_view REFRESH = "Refresh";
    static constexpr std::string_view GETPROGINFO = "GetProgInfo";
};

}  // namespace brx::corvid::games::logicblocks::data::types
