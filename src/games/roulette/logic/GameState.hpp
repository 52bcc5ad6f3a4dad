#pragma once

#include <cstdint>

namespace brx::corvid::games::roulette::logic {

// The round states, as published on "CHANGE_STATE". The round state is the last one published.
class GameState {
public:
    GameState() = delete;

    static constexpr std::int32_t START_STATE = 0;
    static constexpr std::int32_t SPIN_READY_STATE = 1;
    static constexpr std::int32_t SPIN_STATE = 2;
    static constexpr std::int32_t WIN_STATE = 3;
    static constexpr std::int32_t NEW_ROUND_STATE = 4;
    static constexpr std::int32_t REBET_STATE = 5;
    static constexpr std::int32_t WIN_ANIMATION_COMPLETE_STATE = 6;
};

}  // namespace brx::corvid::games::roulette::logic
