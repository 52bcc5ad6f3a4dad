/*
 * Renders a one-line label as a picture: a text field and its plate sit in a drawing layer that is
 * not itself shown, and each new label is painted from there into one reused bitmap. The
 * constructor builds the layer and sizes the bitmap, create() puts the bitmap on display, and
 * setLabel() measures, redraws and copies. The bitmap has to exist for setLabel(), so no label may
 * be set after dispose().
 */
#include "games/roulette/chips/ChipToolTip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/NodeDrawer.hpp"

namespace brx::corvid::games::roulette::chips {

using platform::display::BitmapData;
using platform::display::Matrix;

ChipToolTip::ChipToolTip(int sampleDigits)
    : textDisplay_(platform::display::TextField::create()),
      drawlayer_(platform::display::Sprite::create()),
      dropShadow_(std::make_shared<platform::display::DropShadowFilter>()) {
    // The format goes on before any text, so the sample line below is measured in the size the
    // labels use.
    platform::display::TextFormat format;
    format.font = std::string(FONT);
    format.size = TEXT_SIZE;
    format.color = TEXT_COLOUR;
    format.bold = false;
    textDisplay_->setDefaultTextFormat(format);
    textDisplay_->setAutoSize(platform::display::TextFieldAutoSize::left);
    textDisplay_->setSelectable(false);
    textDisplay_->setX(TEXT_INSET);
    textDisplay_->setY(TEXT_INSET);
    dropShadow_->distance = 1;
    textDisplay_->setFilters({dropShadow_});
    std::string digits;
    for (int k = 0; k < sampleDigits; ++k) {
        digits += static_cast<char>('0' + k % 10);
    }
    textDisplay_->setText(digits);
    drawlayer_->addChild(textDisplay_);
    const int height = std::max(1, static_cast<int>(std::ceil(textDisplay_->height() + PLATE_MARGIN)));
    bmpCache_ = std::make_shared<BitmapData>(PICTURE_WIDTH, height, true, 0x00000000);
    bmpDisplay_ =
        platform::display::Bitmap::create(bmpCache_, platform::display::PixelSnapping::automatic, true);
    bmpDisplay_->setX(-PICTURE_WIDTH / 2.0);
    bmpDisplay_->setY(-height / 2.0);
    setMouseEnabled(false);
    setMouseChildren(false);
}

std::shared_ptr<ChipToolTip> ChipToolTip::create(int sampleDigits) {
    auto tip = std::make_shared<ChipToolTip>(sampleDigits);
    tip->addChild(tip->bmpDisplay_);
    return tip;
}

void ChipToolTip::setLabel(std::string text) {
    label_ = std::move(text);
    textDisplay_->setText(label_);
    // The drawing layer stands off the display list, so its space is the game container's.
    textBounds_ = textDisplay_->getBounds(drawlayer_.get());
    textBounds_.width = textDisplay_->firstLineWidth();
    textBounds_.height = textDisplay_->height();
    const double plateWidth = textBounds_.width + PLATE_MARGIN;
    const double plateHeight = textBounds_.height + PLATE_MARGIN;
    auto& plate = drawlayer_->graphics();
    plate.clear();
    // The ramp runs downwards over the plate's width, so a wide plate shows only its upper part.
    gradientMatrix_ = Matrix::createGradientBox(plateWidth, plateHeight, std::numbers::pi / 2);
    plate.beginGradientFill(platform::display::GradientType::linear, {0x000000, 0x000000}, {0.5, 0.7},
                            {0, 255}, gradientMatrix_);
    plate.drawRoundRect(0, 0, plateWidth, plateHeight, 10, 10);
    plate.endFill();
    // Read after the plate is drawn, so the width includes it. A layer 100 wide lands at x = 75;
    // one 270 wide lands at -10 and loses both ends.
    drawMatrix_ = Matrix::createBox(1, 1, 0, std::round((PICTURE_WIDTH - drawlayer_->width()) / 2), 0);
    bmpCache_->lock();
    // The plate is translucent, so the previous label would show through without this wipe.
    bmpCache_->fillRect(bmpCache_->rect(), 0x00000000);
    platform::display::NodeDrawer::current().draw(*drawlayer_, *bmpCache_, drawMatrix_, std::nullopt, true);
    bmpCache_->unlock();
}

void ChipToolTip::dispose() {
    if (bmpCache_) {
        bmpCache_->dispose();
    }
    // The layer and the text field are kept, which lets a second call pass through the null checks
    // harmlessly.
    drawlayer_->graphics().clear();
    if (textDisplay_->parent()) {
        drawlayer_->removeChild(textDisplay_);
    }
    if (bmpDisplay_ && bmpDisplay_->parent()) {
        removeChild(bmpDisplay_);
    }
    bmpCache_.reset();
    bmpDisplay_.reset();
    dropShadow_.reset();
}

}  // namespace brx::corvid::games::roulette::chips
