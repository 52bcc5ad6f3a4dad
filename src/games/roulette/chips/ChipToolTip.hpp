#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DropShadowFilter.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace brx::corvid::games::roulette::chips {

// The bubble over a pile: one line of text ("Droid Sans", 26 px, 0xFEFE9A, a 1 px drop shadow) on a
// rounded black plate whose gradient deepens from 0.5 to 0.7 downwards, drawn once per text into a
// picture 250 px wide centred on the bubble's own position. The picture's height is set at
// construction from a line of sample digits and never changes.
class ChipToolTip : public platform::display::Sprite {
public:
    static constexpr std::string_view FONT = "Droid Sans";
    static constexpr int PICTURE_WIDTH = 250;
    static constexpr double TEXT_INSET = 5;
    static constexpr double PLATE_MARGIN = 10;
    static constexpr std::uint32_t TEXT_COLOUR = 0xFEFE9A;
    static constexpr double TEXT_SIZE = 26;

    // `sampleDigits` digits 0 to n - 1 measure the line. Made through create(), which shows the
    // picture once the bubble is owned.
    explicit ChipToolTip(int sampleDigits);
    static std::shared_ptr<ChipToolTip> create(int sampleDigits);

    const std::string& label() const noexcept { return label_; }
    // Draws the bubble anew for the text.
    void setLabel(std::string text);
    // Width: the text's first line; height: the text field's.
    const platform::display::Rectangle& textBounds() const noexcept { return textBounds_; }
    const std::shared_ptr<platform::display::BitmapData>& picture() const noexcept { return bmpCache_; }

    void dispose();

private:
    std::shared_ptr<platform::display::TextField> textDisplay_;
    std::shared_ptr<platform::display::Sprite> drawlayer_;
    std::shared_ptr<platform::display::BitmapData> bmpCache_;
    std::shared_ptr<platform::display::Bitmap> bmpDisplay_;
    std::string label_;
    platform::display::Rectangle textBounds_;
    platform::display::Matrix gradientMatrix_;
    platform::display::Matrix drawMatrix_;
    std::shared_ptr<platform::display::DropShadowFilter> dropShadow_;
};

}  // namespace brx::corvid::games::roulette::chips
