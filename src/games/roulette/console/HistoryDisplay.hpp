#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace brx::corvid::games::roulette::console {

// The last winning numbers, newest at the left, at most `depth` of them, each in its pocket's colour:
// red for red, yellow for black, green for the zero, "Droid Sans" 22 px bold. Each number takes a
// slot of the background's width over the depth, 13 px less when it is narrower than 24 px.
class HistoryDisplay : public platform::display::Sprite {
public:
    static constexpr std::uint32_t RED_STYLE = 0xFF0000;
    static constexpr std::uint32_t BLACK_STYLE = 0xFFFF00;
    static constexpr std::uint32_t GREEN_STYLE = 0x00FF00;

    HistoryDisplay(int depth, std::shared_ptr<platform::display::BitmapData> background);
    // The display with its background shown; the way to make one.
    static std::shared_ptr<HistoryDisplay> create(int depth,
                                                  std::shared_ptr<platform::display::BitmapData> background);

    int slotWidth() const noexcept { return slotWidth_; }
    // Puts `number` (0 to 36; others are a std::invalid_argument) first and drops the oldest beyond
    // the depth.
    void add(std::int32_t number);
    const std::deque<std::shared_ptr<platform::display::TextField>>& labels() const noexcept {
        return labels_;
    }

    // Takes the labels and the background off the display and frees the background's pixels.
    void dispose();

private:
    void layOut();

    int depth_;
    int slotWidth_;
    std::shared_ptr<platform::display::Bitmap> background_;
    std::deque<std::shared_ptr<platform::display::TextField>> labels_;
};

}  // namespace brx::corvid::games::roulette::console
