#include "games/roulette/rendering/Sampler.hpp"

namespace brx::corvid::games::roulette::rendering {

using platform::display::BitmapData;

Sampler::Sampler(const platform::display::Rectangle& window, std::shared_ptr<BitmapData> source,
                 bool transparent)
    : windowWidth_(static_cast<int>(window.width)),
      windowHeight_(static_cast<int>(window.height)),
      sourceWidth_(source->width()),
      source_(std::move(source)),
      bufferData_(std::make_shared<BitmapData>(windowWidth_, windowHeight_, transparent, 0x00000000)),
      head_(std::make_shared<BitmapData>(windowWidth_, windowHeight_, transparent, 0x00000000)),
      tail_(std::make_shared<BitmapData>(windowWidth_, windowHeight_, transparent, 0x00000000)) {
    const double w = windowWidth_;
    const double h = windowHeight_;
    head_->copyPixels(*source_, {0, 0, w, h}, {0, 0});
    // A source narrower than the window leaves the tail's left part clear.
    tail_->copyPixels(*source_, {static_cast<double>(sourceWidth_) - w, 0, w, h}, {0, 0});
}

// Columns [fromX, fromX + width) of a window-wide picture into the window from toX, replacing.
void Sampler::copyColumns(const BitmapData& from, double fromX, double width, double toX) {
    if (width > 0) {
        bufferData_->copyPixels(from, {fromX, 0, width, static_cast<double>(windowHeight_)}, {toX, 0});
    }
}

void Sampler::sample() {
    const double ww = windowWidth_;
    const double sw = sourceWidth_;
    const double x = x_;
    bufferData_->lock();
    if (x < 0) {
        // The source's last -x columns, then its first ww + x.
        copyColumns(*tail_, ww + x, -x, 0);
        copyColumns(*head_, 0, ww + x, -x);
        if (x < -ww) {
            x_ = sw - ww;
        }
    } else if (x > sw - ww) {
        // The source from x to its end, then its first ww - (sw - x) columns.
        copyColumns(*tail_, x - (sw - ww), sw - x, 0);
        copyColumns(*head_, 0, ww - (sw - x), sw - x);
        if (x > sw) {
            x_ = 0;
        }
    } else {
        bufferData_->copyPixels(*source_, {x, 0, ww, static_cast<double>(windowHeight_)}, {0, 0});
    }
    bufferData_->unlock();
}

void Sampler::dispose() {
    for (auto* bitmap : {&bufferData_, &head_, &tail_}) {
        if (*bitmap) {
            (*bitmap)->dispose();
            bitmap->reset();
        }
    }
    source_.reset();
}

}  // namespace brx::corvid::games::roulette::rendering
