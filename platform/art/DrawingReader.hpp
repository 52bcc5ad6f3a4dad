#pragma once

#include <vector>

#include "platform/art/DrawCommand.hpp"
#include "platform/art/ElementReader.hpp"

namespace platform::art::detail {

// Reads a shape's drawing: its child elements, one command each, in order.
class DrawingReader {
public:
    static std::vector<DrawCommand> read(const ElementReader& shape);
};

}  // namespace platform::art::detail
