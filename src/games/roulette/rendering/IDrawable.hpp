#pragma once

#include <cstdint>
#include <string>

#include "games/roulette/geom/IntegerRectangle.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace brx::corvid::games::roulette::rendering {

// Something drawn into a canvas at an anchor, with the rectangle its overlap tests use. It raises its
// own events (a request to be redrawn among them).
class IDrawable : public platform::events::EventDispatcher {
public:
    virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;
    virtual bool dirty() const = 0;
    // Place in its render column, 0 the topmost.
    virtual std::int32_t depth() const = 0;
    virtual void setDepth(std::int32_t depth) = 0;
    // The anchor in canvas pixels.
    virtual double x() const = 0;
    virtual void setX(double x) = 0;
    virtual double y() const = 0;
    virtual void setY(double y) = 0;
    // The size last drawn.
    virtual std::int32_t width() const = 0;
    virtual std::int32_t height() const = 0;
    virtual const geom::IntegerRectangle& displayRect() const = 0;
    // Fills `rect` with the display rectangle and returns it.
    virtual geom::IntegerRectangle& currentBounds(geom::IntegerRectangle& rect) const = 0;
    virtual geom::IntegerRectangle& newBounds(geom::IntegerRectangle& rect) const = 0;
};

}  // namespace brx::corvid::games::roulette::rendering
