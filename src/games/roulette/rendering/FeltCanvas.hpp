#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "games/roulette/rendering/BitmapCanvas.hpp"
#include "games/roulette/rendering/ChipPileGroup.hpp"
#include "games/roulette/rendering/ChipPileRenderCache.hpp"
#include "games/roulette/rendering/ChipPileRenderer.hpp"
#include "games/roulette/rendering/IGridRenderer.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/events/Event.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::roulette::rendering {

// The betting felt as one opaque bitmap: the felt art drawn once, and the 157 piles painted over it at
// the anchors of <chipPileConfig> (felt units x 2 + (5, 15)), sorted into 26 fixed render columns from
// the top of the felt down. A pile that asks for a redraw marks its column; render(), once a frame,
// redraws every marked column in ascending order around the piles that asked (restoring the felt
// under them and their overlapping neighbours, then drawing those top down, so lower piles cover
// higher ones) and raises RENDER_COMPLETE once per column. Each column's redraw is one change of the
// bitmap's pixels within that strip, so a stage showing the felt redraws only the strip.
//
// The chip values and chip art are those of the render cache, which every pile shares; the canvas
// releases the cache with itself.
class FeltCanvas : public BitmapCanvas {
public:
    static constexpr std::size_t COLUMNS = 26;
    static constexpr std::int32_t CHIP_Y_OFFSET = 2;
    // (bet group, spot) of each column's piles, from the top of the felt down.
    using Column = std::vector<std::pair<std::uint8_t, std::uint8_t>>;
    static const std::array<Column, COLUMNS>& columnLayout();

    // Reads every pile's anchor first: a section with a pile missing, one unknown, one given twice,
    // or an anchor that is no number is refused with std::invalid_argument naming them.
    FeltCanvas(int width, int height, bool transparent, platform::xml::Node feltConfig, std::uint32_t color,
               Background background, bool vector, double scale,
               std::shared_ptr<ChipPileRenderCache> renderCache, platform::display::Rectangle chipRect);
    ~FeltCanvas() override;

    ChipPileGroup& chipPileGroup() noexcept { return chipPileGroup_; }
    const std::array<std::vector<std::shared_ptr<IGridRenderer>>, COLUMNS>& rendererColumns() const noexcept {
        return rendererColumns_;
    }

    void render() override;
    // The felt art back, every pile emptied; no event, no mark.
    void clear() override;
    // Every pile drawn over what is there, column by column, top down; nothing restored or raised.
    void redrawGrid();
    void dispose() override;

private:
    struct Anchor {
        double x = 0;
        double y = 0;
    };
    static std::vector<std::vector<Anchor>> readAnchors(const platform::xml::Node& section);

    void buildGrid(const std::vector<std::vector<Anchor>>& anchors);
    void onInvalidate(platform::events::Event& event);
    void redrawColumn(std::size_t column);
    // Whole pixels from left/top up to, not including, right/bottom.
    struct PixelBox {
        std::int64_t left = 0;
        std::int64_t top = 0;
        std::int64_t right = 0;
        std::int64_t bottom = 0;

        bool empty() const noexcept { return right <= left || bottom <= top; }
        bool overlaps(const PixelBox& o) const noexcept {
            return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
                   o.top < bottom;
        }
        PixelBox united(const PixelBox& o) const noexcept {
            if (empty()) {
                return o;
            }
            if (o.empty()) {
                return *this;
            }
            return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                    std::max(bottom, o.bottom)};
        }
    };
    // The pixels of a pile `height` tall at its anchor.
    PixelBox boxOf(const IGridRenderer& pile, std::int64_t height) const;
    // The pixels of a pile's last picture; none before its first drawing.
    PixelBox pictureOf(const IGridRenderer& pile) const;
    // The pixels its next drawing will cover; none when it will draw nothing.
    PixelBox comingPictureOf(const IGridRenderer& pile) const;

    platform::xml::Node feltConfig_;
    ChipPileGroup chipPileGroup_;
    std::shared_ptr<ChipPileRenderCache> chipPileRenderCache_;
    platform::display::Rectangle chipRect_;
    // The piles being redrawn in the current column, top down.
    std::vector<IGridRenderer*> drawList_;
    IGridRenderer* dirtyRenderer_ = nullptr;
    std::array<std::vector<std::shared_ptr<IGridRenderer>>, COLUMNS> rendererColumns_;
    std::array<bool, COLUMNS> filthyColumns_{};
    // The piles of each marked column that asked since its last redraw.
    std::array<std::vector<IGridRenderer*>, COLUMNS> invalidated_;
};

}  // namespace brx::corvid::games::roulette::rendering
