#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "games/components/chips/ChipImages.hpp"
#include "games/roulette/geom/IntegerRectangle.hpp"
#include "games/roulette/rendering/ChipPileRenderCache.hpp"
#include "games/roulette/rendering/IChipPile.hpp"
#include "games/roulette/rendering/IGridRenderer.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace brx::corvid::games::roulette::rendering {

// One felt pile, painted into the shared felt bitmap at its anchor (the centre of its bottom chip),
// chip k drawn a chip step above chip k - 1; a pile of a value the cache holds is one copy of the
// cache's picture, a larger one is stacked chip by chip, and both look the same. It owns no display
// node. A chip that lands, or an emptying that asks for it, raises INVALIDATE_RENDERER, and the canvas
// draws it at its next frame; the last chip in flight to land raises QUEUE_RENDER_COMPLETE.
//
// The display rectangle, used for the canvas's overlap tests, is the anchor's whole part with the size
// last drawn; a pile that has not been drawn has size 0 x 0.
class ChipPileRenderer : public IGridRenderer, public IChipPile {
public:
    using ChipSet = games::components::chips::ChipSet;
    using ChipImages = games::components::chips::ChipImages;

    ChipPileRenderer(std::shared_ptr<platform::display::BitmapData> target, std::int32_t chipYOffset,
                     platform::display::Rectangle chipRect, std::shared_ptr<const ChipSet> chipSet,
                     std::shared_ptr<const ChipImages> chipGraphics,
                     std::shared_ptr<const ChipPileRenderCache> cache);

    // IDrawable and IChipPile
    const std::string& name() const override { return name_; }
    void setName(std::string name) override { name_ = std::move(name); }
    bool dirty() const override { return dirty_; }
    std::int32_t depth() const override { return depth_; }
    void setDepth(std::int32_t depth) override { depth_ = depth; }
    double x() const override { return x_; }
    void setX(double x) override;
    double y() const override { return y_; }
    void setY(double y) override;
    std::int32_t width() const override { return width_; }
    std::int32_t height() const override { return height_; }
    void setWidth(std::int32_t width) { width_ = width; }
    void setHeight(std::int32_t height) { height_ = height; }
    const geom::IntegerRectangle& displayRect() const override { return displayRect_; }
    geom::IntegerRectangle& currentBounds(geom::IntegerRectangle& rect) const override;
    geom::IntegerRectangle& newBounds(geom::IntegerRectangle& rect) const override { return rect; }

    // IRenderer and IGridRenderer
    bool boundsDirty() const override { return boundsDirty_; }
    void setBoundsDirty(bool dirty) override { boundsDirty_ = dirty; }
    void render() override;
    void drawDebug() override;
    std::int32_t columnId() const override { return columnId_; }
    void setColumnId(std::int32_t column) override { columnId_ = column; }
    void clearInvalidate() override;
    void dispose() override;

    // IChipPile
    std::int32_t chipValue() const override { return chipValue_; }
    std::int64_t enqueuedValue() const override;
    void setChipValue(std::int32_t value) override { chipValue_ = value; }
    const std::vector<std::int32_t>& chipValues() const override { return chipValues_; }
    std::int32_t chipPileHeight() const override { return chipStackHeight(chipValue_); }
    std::int32_t numChips() const override { return static_cast<std::int32_t>(chipValues_.size()); }
    std::int32_t enqueueChip(std::int32_t amount) override;
    void dequeueChip() override;
    void clearChips() override;

    // The height of a pile of `value`: the chip height and a chip step for every chip above the first.
    std::int32_t chipStackHeight(std::int64_t value) const;

private:
    // The most chips of a pile anchored here that can reach into the felt bitmap.
    std::size_t reachableChips() const noexcept;
    void stack();
    void copyFromCache(const platform::display::BitmapData& entry);
    void emptyLists() noexcept;
    void invalidate();

    double x_ = 0;
    double y_ = 0;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t depth_ = 0;
    std::string name_;
    bool boundsDirty_ = false;
    std::int32_t chipYOffset_;
    std::shared_ptr<const ChipImages> chipGraphics_;
    std::shared_ptr<const ChipSet> chipSet_;
    std::shared_ptr<const ChipPileRenderCache> chipCache_;
    platform::display::Rectangle chipRect_;
    geom::IntegerRectangle displayRect_;
    std::int32_t chipValue_ = 0;
    std::vector<std::int32_t> chipValues_;
    std::deque<std::int32_t> chipQueue_;
    bool dirty_ = false;
    std::int32_t columnId_ = 0;
    std::shared_ptr<platform::display::BitmapData> buffer_;
    platform::display::Point renderPoint_;
    std::vector<std::int32_t> minVals_;
};

}  // namespace brx::corvid::games::roulette::rendering
