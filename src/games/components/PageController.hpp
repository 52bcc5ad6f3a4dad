#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/base/BaseClass.hpp"
#include "games/components/PageData.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::components {

// Builds the swipe pages from the `devicePages` section and keeps them on the layer "Pages": with
// more than two pages only the current page and its neighbours are there, so that pages far away
// cost nothing to draw. Also drives the pagination clip on the layer "Pagination", which does not
// move.
class PageController : public base::BaseClass {
public:
    PageController();

    // Makes one page node per `page` element, in order, and shows the pages around page 0. The stage
    // must have a layer "Pages".
    void setup(const platform::xml::Node& section);
    // Makes the pagination clip from its asset at (x, y) on the reference canvas; it is not shown
    // until a page with a pagination frame is reached. The stage must have a layer "Pagination".
    void setupPagination(std::string_view assetId, std::int32_t x, std::int32_t y);
    void addPagination();
    void removePagination();
    // Page 0 hides the clip; another page shows its frame when it has one, else leaves the clip as
    // it is. A page no element has fails with a PageServerError.
    void updatePagination(std::int32_t page);
    // Applies the neighbour rule for page n.
    void updatePageNumber(std::int32_t page);

    // 0 when no page lies to the left.
    std::int32_t getLowestPageNumber() const;
    // 0 when no page lies to the right.
    std::int32_t getHighestPageNumber() const;
    // Fails with "Unable to find page N in list of pages." for a number no element has.
    const std::shared_ptr<PageData>& getPage(std::int32_t page) const;

    // Puts a bitmap on the layer "Pages".
    void addPage(std::int32_t page, const std::shared_ptr<platform::display::Bitmap>& bitmap);
    // Pages are made from the configuration only; nothing is removed.
    void removePage(std::int32_t page);

    const std::vector<std::shared_ptr<PageData>>& pages() const noexcept { return pages_; }
    const std::shared_ptr<platform::display::MovieClip>& pagination() const noexcept { return pagination_; }

    // Takes every page node off the layer "Pages" and disposes it.
    void dispose() override;

private:
    static std::shared_ptr<platform::display::DisplayObjectContainer> layer(std::string_view name);
    void show(const std::shared_ptr<PageData>& page);
    void takeOff(const std::shared_ptr<PageData>& page);

    std::vector<std::shared_ptr<PageData>> pages_;
    std::shared_ptr<platform::display::DisplayObjectContainer> pagesLayer_;
    std::shared_ptr<platform::display::DisplayObjectContainer> paginationLayer_;
    std::shared_ptr<platform::display::MovieClip> pagination_;
};

}  // namespace brx::corvid::games::components
