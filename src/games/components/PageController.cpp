/*
 * Places swipe pages on one stage layer, keeps only those near the current page there, and drives
 * a pagination clip on a second layer. setup must run first: it finds the page layer, builds the
 * nodes and applies the neighbour rule for page 0. setupPagination must run before
 * updatePagination reaches a page with a frame, because the clip is used there directly. Comparing
 * a node's parent with the layer decides whether it has to be added or removed.
 */
#include "games/components/PageController.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "games/components/Assets.hpp"
#include "games/errors/PageServerError.hpp"
#include "games/framework/StageReference.hpp"

namespace brx::corvid::games::components {

using framework::StageReference;

PageController::PageController() {
    setClassDescription("brx.corvid.games.components.PageController");
}

std::shared_ptr<platform::display::DisplayObjectContainer> PageController::layer(std::string_view name) {
    auto found = StageReference::getLevel(name);
    if (!found) {
        throw std::runtime_error("The swipe pages need a layer [" + std::string(name) + "] on the stage.");
    }
    return found;
}

void PageController::setup(const platform::xml::Node& section) {
    // Found before any page is built, so a missing layer fails with the page list untouched.
    pagesLayer_ = layer("Pages");
    for (const auto& element : section.children("page")) {
        auto page = PageData::create();
        page->setupXML(element);
        // setupXML has already set the position without the stage offset, so the offset is added
        // exactly once, here.
        page->setX(page->x() + StageReference::xOffSet());
        page->setY(page->y() + StageReference::yOffSet());
        pages_.push_back(std::move(page));
    }
    updatePageNumber(0);
}

void PageController::setupPagination(std::string_view assetId, std::int32_t x, std::int32_t y) {
    paginationLayer_ = layer("Pagination");
    pagination_ = Assets::getClip(assetId);
    pagination_->setX(x + StageReference::xOffSet());
    pagination_->setY(y + StageReference::yOffSet());
}

void PageController::addPagination() {
    // The parent check makes repeated calls harmless, and before setupPagination the null clip
    // makes this do nothing.
    if (pagination_ && pagination_->parent() != paginationLayer_) {
        paginationLayer_->addChild(pagination_);
    }
}

void PageController::removePagination() {
    if (pagination_ && pagination_->parent() == paginationLayer_) {
        paginationLayer_->removeChild(pagination_);
    }
}

void PageController::updatePagination(std::int32_t page) {
    if (page == 0) {
        removePagination();
        return;
    }
    // Throws for an unknown page before the clip is touched.
    const auto& data = getPage(page);
    if (data->hasPagination()) {
        addPagination();
        pagination_->gotoAndStop(data->paginationFrame());
    }
}

void PageController::updatePageNumber(std::int32_t page) {
    const bool all = pages_.size() <= 2;
    for (const auto& data : pages_) {
        // With pages -1, 1, 2 and 3 and current page 1, the distances are 2, 0, 1 and 2, so only
        // pages 1 and 2 stay.
        if (all || std::abs(data->pageNumber() - page) <= 1) {
            show(data);
        } else {
            takeOff(data);
        }
    }
}

std::int32_t PageController::getLowestPageNumber() const {
    // Starts at 0, the main game: pages 1 and 2 alone give 0, pages -2 and 1 give -2.
    std::int32_t lowest = 0;
    for (const auto& page : pages_) {
        lowest = std::min(lowest, page->pageNumber());
    }
    return lowest;
}

std::int32_t PageController::getHighestPageNumber() const {
    std::int32_t highest = 0;
    for (const auto& page : pages_) {
        highest = std::max(highest, page->pageNumber());
    }
    return highest;
}

const std::shared_ptr<PageData>& PageController::getPage(std::int32_t page) const {
    // Matches the configured number, not the place in the list. If two pages share a number, the
    // first is found.
    const auto found = std::ranges::find(pages_, page, &PageData::pageNumber);
    if (found == pages_.end()) {
        throw errors::PageServerError("Unable to find page " + std::to_string(page) + " in list of pages.");
    }
    return *found;
}

void PageController::addPage(std::int32_t, const std::shared_ptr<platform::display::Bitmap>& bitmap) {
    pagesLayer_->addChild(bitmap);
}

void PageController::removePage(std::int32_t) {}

void PageController::dispose() {
    for (const auto& page : pages_) {
        takeOff(page);
        page->dispose();
    }
    pages_.clear();
    // Has to come before the reset, since taking the clip off its layer needs the pointer.
    removePagination();
    pagination_.reset();
    BaseClass::dispose();
}

void PageController::show(const std::shared_ptr<PageData>& page) {
    if (page->parent() != pagesLayer_) {
        pagesLayer_->addChild(page);
    }
}

void PageController::takeOff(const std::shared_ptr<PageData>& page) {
    // Pages the neighbour rule has already taken off fail this test and are skipped.
    if (pagesLayer_ && page->parent() == pagesLayer_) {
        pagesLayer_->removeChild(page);
    }
}

}  // namespace brx::corvid::games::components
