#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace brx::corvid::games::interfaces {

// A piece of the kit that can be shown, named and placed, whatever node it is drawn with.
class IComponent {
public:
    virtual ~IComponent() = default;

    virtual std::string name() const = 0;
    virtual void setName(std::string name) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // The node to put on display.
    virtual std::shared_ptr<platform::display::DisplayObject> displayObject() const = 0;
    virtual void addTo(const std::shared_ptr<platform::display::DisplayObjectContainer>& container) = 0;
    virtual void removeFromContainer() = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> addChild(
        std::shared_ptr<platform::display::DisplayObject> child) = 0;
    virtual double x() const = 0;
    virtual void setX(double x) = 0;
    virtual double y() const = 0;
    virtual void setY(double y) = 0;
};

}  // namespace brx::corvid::games::interfaces
