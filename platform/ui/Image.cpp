#include "platform/ui/Image.hpp"

#include <utility>

namespace platform::ui {

Image::Image() : bitmap_(display::Bitmap::create()) {}

void Image::createChildren() {
    addChild(bitmap_);
}

void Image::setSource(std::shared_ptr<display::BitmapData> picture) {
    bitmap_->setBitmapData(std::move(picture));
}

double Image::measuredWidth() const {
    return source() ? source()->width() : 0;
}

double Image::measuredHeight() const {
    return source() ? source()->height() : 0;
}

}  // namespace platform::ui
