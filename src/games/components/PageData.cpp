/*
 * Turns one page element into a positioned node that holds its art. dispose detaches and drops the
 * art but leaves the values read from the element.
 */
#include "games/components/PageData.hpp"

#include "games/components/Assets.hpp"
#include "games/errors/PageServerError.hpp"
#include "games/framework/StageReference.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::components {

void PageData::setupXML(const platform::xml::Node& page) {
    using platform::lang::textToInt32;
    pageName_ = std::string(page.attributeOr("name", ""));
    pageNumber_ = textToInt32(page.attributeOr("page", ""));
    setName(pageName_);
    // Checked before the art is made, so a rejected page requests no asset.
    if (pageNumber_ == 0) {
        throw errors::PageServerError(
            "Unable to set a device page as page number 0. Page 0 is reserved for the main game. Please "
            "check your config.");
    }
    pageArt_ = pageName_.empty() ? blankArt() : Assets::getClip(pageName_);
    const double width = framework::StageReference::stageWidth();
    // With a stage width of 800 and an x of 10, page 2 lands at 1610 and page -1 at -790.
    pagePosition_ = {textToInt32(page.attributeOr("x", "")) + width * pageNumber_,
                     static_cast<double>(textToInt32(page.attributeOr("y", "")))};
    setX(pagePosition_.x);
    setY(pagePosition_.y);
    paginationFrame_ = std::string(page.attributeOr("paginationFrame", ""));
    addChild(pageArt_);
}

void PageData::dispose() {
    if (pageArt_ && pageArt_->parent().get() == this) {
        removeChild(pageArt_);
    }
    pageArt_.reset();
}

std::shared_ptr<platform::display::MovieClip> PageData::blankArt() {
    auto art = platform::display::MovieClip::create();
    // Alpha 0 keeps the fill invisible while the rectangle still gives the clip its size.
    art->graphics().beginFill(0x000000, 0);
    art->graphics().drawRect(0, 0, BLANK_WIDTH, BLANK_HEIGHT);
    art->graphics().endFill();
    return art;
}

}  // namespace brx::corvid::games::components
