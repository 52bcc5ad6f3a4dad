#pragma once

#include <cstdint>

#include "games/roulette/rendering/IRenderer.hpp"

namespace brx::corvid::games::roulette::rendering {

// A renderer that stands in one render column of a grid.
class IGridRenderer : public IRenderer {
public:
    virtual std::int32_t columnId() const = 0;
    virtual void setColumnId(std::int32_t column) = 0;
    // Empties it and asks for a redraw.
    virtual void clearInvalidate() = 0;
    virtual void dispose() = 0;
};

}  // namespace brx::corvid::games::roulette::rendering
