#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "games/interfaces/IDisposable.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::components {

// One swipe page: a node named after the page, holding its art, placed one stage width per page
// number to the side of the game.
class PageData : public platform::display::Sprite, public interfaces::IDisposable {
public:
    // The art of a page without a name: a transparent area of this size.
    static constexpr double BLANK_WIDTH = 800;
    static constexpr double BLANK_HEIGHT = 480;

    static std::shared_ptr<PageData> create() { return std::make_shared<PageData>(); }

    // Reads one `page` element and makes its art. A page number of 0 (missing and junk count as 0)
    // fails with a PageServerError; an art asset the registry does not declare fails as it does.
    void setupXML(const platform::xml::Node& page);

    const std::string& pageName() const noexcept { return pageName_; }
    std::int32_t pageNumber() const noexcept { return pageNumber_; }
    const std::shared_ptr<platform::display::MovieClip>& pageArt() const noexcept { return pageArt_; }
    // The node's position before the stage offsets are added.
    const platform::display::Point& pagePosition() const noexcept { return pagePosition_; }
    bool hasPagination() const noexcept { return !paginationFrame_.empty(); }
    const std::string& paginationFrame() const noexcept { return paginationFrame_; }

    // Takes the art off the node.
    void dispose() override;

private:
    static std::shared_ptr<platform::display::MovieClip> blankArt();

    std::string pageName_;
    std::int32_t pageNumber_ = 0;
    std::shared_ptr<platform::display::MovieClip> pageArt_;
    platform::display::Point pagePosition_;
    std::string paginationFrame_;
};

}  // namespace brx::corvid::games::components
