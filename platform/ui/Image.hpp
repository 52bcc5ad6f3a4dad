#pragma once

#include <memory>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/ui/UIComponent.hpp"

namespace platform::ui {

// A picture as a component: it measures as the picture's own size and shows it at its top left.
class Image : public UIComponent {
public:
    Image();
    static std::shared_ptr<Image> create() { return std::make_shared<Image>(); }

    const std::shared_ptr<display::BitmapData>& source() const noexcept { return bitmap_->bitmapData(); }
    // Replaces the picture in place; null shows nothing.
    void setSource(std::shared_ptr<display::BitmapData> picture);
    bool smooth() const noexcept { return bitmap_->smoothing(); }
    void setSmooth(bool smooth) noexcept { bitmap_->setSmoothing(smooth); }

    double measuredWidth() const override;
    double measuredHeight() const override;

protected:
    void createChildren() override;

private:
    std::shared_ptr<display::Bitmap> bitmap_;
};

}  // namespace platform::ui
