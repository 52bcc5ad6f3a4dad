#pragma once

#include <memory>

#include "platform/ui/UIComponent.hpp"

namespace platform::ui {

// A container of components, laid out as UIComponent says. A group with no size of its own
// measures as the largest of its children.
class Group : public UIComponent {
public:
    static std::shared_ptr<Group> create() { return std::make_shared<Group>(); }

    double measuredWidth() const override;
    double measuredHeight() const override;
};

enum class HorizontalAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

// A group that stacks its components from top to bottom and aligns the stack in itself.
class VGroup : public Group {
public:
    static std::shared_ptr<VGroup> create() { return std::make_shared<VGroup>(); }

    HorizontalAlign horizontalAlign() const noexcept { return horizontalAlign_; }
    void setHorizontalAlign(HorizontalAlign align) noexcept { horizontalAlign_ = align; }
    VerticalAlign verticalAlign() const noexcept { return verticalAlign_; }
    void setVerticalAlign(VerticalAlign align) noexcept { verticalAlign_ = align; }

    double measuredHeight() const override;

protected:
    void updateDisplayList(double width, double height) override;

private:
    HorizontalAlign horizontalAlign_ = HorizontalAlign::left;
    VerticalAlign verticalAlign_ = VerticalAlign::top;
};

}  // namespace platform::ui
