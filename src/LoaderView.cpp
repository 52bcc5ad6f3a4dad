/*
 * Builds a splash from three layers: a filled background, a centred picture and a busy indicator
 * on a half-transparent plate. The constructor only creates the parts, and createChildren()
 * configures them and adds them from back to front. setSplash() swaps the picture in the existing
 * image, so the layers stay as they are.
 */
#include "LoaderView.hpp"

#include <utility>

namespace brx::corvid {

using platform::ui::Group;
using platform::ui::HorizontalAlign;
using platform::ui::VerticalAlign;

namespace {

constexpr std::uint32_t kPlateColour = 0x000000;
constexpr double kPlateAlpha = 0.5;
constexpr std::uint32_t kSymbolColour = 0xFFFFFF;

}  // namespace

// The parts exist from here on, so image() and busyIndicator() return the same objects before and
// after createChildren() has run.
LoaderView::LoaderView(std::uint32_t colour, std::shared_ptr<platform::display::BitmapData> picture)
    : colour_(colour),
      picture_(std::move(picture)),
      background_(platform::ui::RoundedRect::create()),
      pictureGroup_(platform::ui::VGroup::create()),
      image_(platform::ui::Image::create()),
      busy_(platform::ui::BusyIndicator::create()) {}

void LoaderView::createChildren() {
    background_->setFill(colour_);
    background_->setPercentWidth(100);
    background_->setPercentHeight(100);
    // Added first so that it lies behind the picture; the busy group is added last and covers
    // both.
    addChild(background_);

    pictureGroup_->setPercentWidth(100);
    pictureGroup_->setPercentHeight(100);
    pictureGroup_->setHorizontalAlign(HorizontalAlign::center);
    pictureGroup_->setVerticalAlign(VerticalAlign::middle);
    image_->setSource(picture_);
    pictureGroup_->addChild(image_);
    addChild(pictureGroup_);

    const auto busyGroup = Group::create();
    busyGroup->setHorizontalCenter(0);
    busyGroup->setVerticalCenter(0);
    const auto plate = platform::ui::RoundedRect::create();
    // The plate's side of 60 around an indicator of 40 leaves a margin of 10 on every side.
    plate->setExplicitWidth(BUSY_BACKGROUND_SIZE);
    plate->setExplicitHeight(BUSY_BACKGROUND_SIZE);
    // A corner ellipse of a seventh of the side.
    plate->setRadius(BUSY_BACKGROUND_SIZE / 7 / 2, BUSY_BACKGROUND_SIZE / 7 / 2);
    plate->setFill(kPlateColour, kPlateAlpha);
    plate->setCentredOnOrigin(true);
    plate->setHorizontalCenter(0);
    plate->setVerticalCenter(0);
    busy_->setExplicitWidth(BUSY_INDICATOR_SIZE);
    busy_->setExplicitHeight(BUSY_INDICATOR_SIZE);
    busy_->setSymbolColor(kSymbolColour);
    busy_->setHorizontalCenter(0);
    busy_->setVerticalCenter(0);
    busyGroup->addChild(plate);
    busyGroup->addChild(busy_);
    addChild(busyGroup);
}

void LoaderView::setSplash(std::shared_ptr<platform::display::BitmapData> picture) {
    picture_ = std::move(picture);
    image_->setSource(picture_);
    // An uninitialised view needs no new layout: createChildren() gives the image whatever
    // picture_ then holds.
    if (initialized()) {
        invalidateLayout();
    }
}

}  // namespace brx::corvid
