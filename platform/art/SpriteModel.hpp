#pragma once

#include <string>
#include <vector>

#include "platform/art/ChildModel.hpp"

namespace platform::art {

// A container of one frame: its children, bottom first, each where its transform puts it.
struct SpriteModel {
    std::string className;  // compiled class giving the sprite behaviour; empty for none
    std::vector<ChildModel> children{};

    friend bool operator==(const SpriteModel&, const SpriteModel&) = default;
};

}  // namespace platform::art
