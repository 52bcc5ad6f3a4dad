#pragma once

#include "games/roulette/rendering/IDrawable.hpp"

namespace brx::corvid::games::roulette::rendering {

// A drawable that paints itself into its canvas's bitmap.
class IRenderer : public IDrawable {
public:
    // The outline changed so that drawing over the old picture would not cover it.
    virtual bool boundsDirty() const = 0;
    virtual void setBoundsDirty(bool dirty) = 0;
    virtual void render() = 0;
    // Marks the anchor.
    virtual void drawDebug() = 0;
};

}  // namespace brx::corvid::games::roulette::rendering
