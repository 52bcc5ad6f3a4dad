/*
 * Supplies the animation pool, whose growth calls create() once per added object.
 */
#pragma once

#include <memory>
#include <string_view>

#include "games/roulette/animation/ChipBetAnimation.hpp"
#include "games/roulette/pooling/SingletonPoolFactory.hpp"

namespace brx::corvid::games::roulette::pooling {

// Bet animations, each with its tween settings made once.
class ChipBetAnimationFactory
    : public SingletonPoolFactory<ChipBetAnimationFactory, animation::ChipBetAnimation> {
public:
    static constexpr std::string_view REFUSAL =
        "Error: Instantiation failed: Use ChipBetAnimationFactory.instance instead of new.";

    // A returned animation goes back to the pool as it is, so only the first taker is certain to
    // get it in its freshly made state.
    std::shared_ptr<animation::ChipBetAnimation> create() override {
        return std::make_shared<animation::ChipBetAnimation>();
    }
};

}  // namespace brx::corvid::games::roulette::pooling
