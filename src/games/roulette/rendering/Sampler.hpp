#pragma once

#include <memory>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Rectangle.hpp"

namespace brx::corvid::games::roulette::rendering {

// A window of fixed size over a wide bitmap that wraps round at both ends: sample() draws the window
// with its left edge at source column x, taking what lies beyond either end from the other. The head
// (the source's first window-width columns) and the tail (its last) are cut once, at construction.
class Sampler {
public:
    Sampler(const platform::display::Rectangle& window, std::shared_ptr<platform::display::BitmapData> source,
            bool transparent);

    double x() const noexcept { return x_; }
    void setX(double x) noexcept { x_ = x; }

    const std::shared_ptr<platform::display::BitmapData>& bufferData() const noexcept { return bufferData_; }

    // Draws the window at x, then wraps x: below minus the window's width it becomes the source's
    // width less the window's, beyond the source's width 0.
    void sample();

    // Releases the window, head and tail; the source belongs to the caller.
    void dispose();

private:
    void copyColumns(const platform::display::BitmapData& from, double fromX, double width, double toX);

    int windowWidth_;
    int windowHeight_;
    int sourceWidth_;
    std::shared_ptr<platform::display::BitmapData> source_;
    std::shared_ptr<platform::display::BitmapData> bufferData_;
    std::shared_ptr<platform::display::BitmapData> head_;
    std::shared_ptr<platform::display::BitmapData> tail_;
    double x_ = 0;
};

}  // namespace brx::corvid::games::roulette::rendering
