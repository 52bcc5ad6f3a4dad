#pragma once

#include <memory>
#include <optional>

#include "platform/display/Sprite.hpp"

namespace platform::ui {

// A display node the application framework lays out. A component is sized by its parent group:
// an explicit size wins, else a percentage of the parent's size, else its measured size; with a
// centre offset it is centred in the parent (plus the offset), else it keeps its x and y.
//
// createChildren() runs once, the first time the component is laid out (or initialize() is called);
// updateDisplayList() runs at every layout with the size given.
class UIComponent : public display::Sprite {
public:
    std::optional<double> percentWidth() const noexcept { return percentWidth_; }
    void setPercentWidth(std::optional<double> percent);
    std::optional<double> percentHeight() const noexcept { return percentHeight_; }
    void setPercentHeight(std::optional<double> percent);
    std::optional<double> explicitWidth() const noexcept { return explicitWidth_; }
    void setExplicitWidth(std::optional<double> width);
    std::optional<double> explicitHeight() const noexcept { return explicitHeight_; }
    void setExplicitHeight(std::optional<double> height);
    std::optional<double> horizontalCenter() const noexcept { return horizontalCenter_; }
    void setHorizontalCenter(std::optional<double> offset);
    std::optional<double> verticalCenter() const noexcept { return verticalCenter_; }
    void setVerticalCenter(std::optional<double> offset);

    // The size the last layout gave.
    double layoutWidth() const noexcept { return layoutWidth_; }
    double layoutHeight() const noexcept { return layoutHeight_; }

    // The size the component would take by itself.
    virtual double measuredWidth() const { return 0; }
    virtual double measuredHeight() const { return 0; }

    // The size a parent of `parentWidth` x `parentHeight` gives this component.
    double widthIn(double parentWidth) const;
    double heightIn(double parentHeight) const;

    void initialize();
    bool initialized() const noexcept { return initialized_; }
    // Lays the component out at that size (and its children under it).
    void layout(double width, double height);
    // Lays it out again at its last size.
    void invalidateLayout();

    // How far the component's own origin lies inside its box: a component that draws around its
    // origin is centred by that point.
    virtual double originInsetX(double /*width*/) const { return 0; }
    virtual double originInsetY(double /*height*/) const { return 0; }

protected:
    virtual void createChildren() {}
    virtual void updateDisplayList(double width, double height);

private:
    std::optional<double> percentWidth_;
    std::optional<double> percentHeight_;
    std::optional<double> explicitWidth_;
    std::optional<double> explicitHeight_;
    std::optional<double> horizontalCenter_;
    std::optional<double> verticalCenter_;
    double layoutWidth_ = 0;
    double layoutHeight_ = 0;
    bool initialized_ = false;
};

}  // namespace platform::ui
