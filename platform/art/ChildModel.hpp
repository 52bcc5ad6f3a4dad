#pragma once

#include <string>
#include <vector>

#include "platform/art/DrawCommand.hpp"
#include "platform/art/TextFieldModel.hpp"
#include "platform/art/TransformModel.hpp"

namespace platform::art {

// A named child of a sprite or clip. In a sprite the transform is where it shows; in a clip it is
// the default that each frame's placement starts from.
struct ChildModel {
    enum class Kind { shape, text, bitmap, instance };

    Kind kind = Kind::shape;
    std::string name;
    TransformModel transform;
    // Bitmaps and instances: the symbol shown, by id, also when the package named it by class.
    std::string symbolId{};
    std::vector<DrawCommand> drawing{};  // shapes
    TextFieldModel text{};               // text fields

    friend bool operator==(const ChildModel&, const ChildModel&) = default;
};

}  // namespace platform::art
