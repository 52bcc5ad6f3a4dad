/*
 * Builds the felt's piles from configuration and repaints just the columns that changed.
 * readAnchors() checks the section and returns a position for each spot; buildGrid() then creates
 * the piles, all painting into buffer_, and sorts them into columns. A pile's event reaches
 * onInvalidate(), which only marks the pile and its column, and the next render() passes each
 * marked column to redrawColumn(). Erasing and redrawing stay within one column, so pictures in
 * different columns must not overlap. Marks and draw lists hold plain pointers, while the columns
 * and chipPileGroup_ keep the piles alive.
 */
#include "games/roulette/rendering/FeltCanvas.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "games/roulette/events/CanvasEvent.hpp"
#include "games/roulette/events/RendererEvent.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::roulette::rendering {

namespace {

// Anchors further out than this are refused: far beyond any felt, and safe to round to 32 bits.
constexpr double ANCHOR_LIMIT = 1'000'000;

// Builds both the id expected in the configuration and the name of the pile, such as
// chipPile_split_12, so a change here changes the configuration format.
std::string pileName(std::size_t group, std::size_t spot) {
    return "chipPile_" + std::string(ChipPileGroup::GROUP_NAMES[group]) + "_" + std::to_string(spot);
}

double coordinate(const platform::xml::Node& pile, std::string_view name, const std::string& id) {
    const auto text = pile.attribute(name);
    // A missing or empty attribute becomes NAN, so one test below refuses it together with text
    // that is no number and values out of range.
    const double value = text && !text->empty() ? platform::lang::toNumber(*text) : NAN;
    if (!std::isfinite(value) || std::abs(value) > ANCHOR_LIMIT) {
        throw std::invalid_argument("chipPileConfig: chipPile \"" + id + "\" has no usable " +
                                    std::string(name) + " (\"" + std::string(text.value_or("")) + "\")");
    }
    return value;
}

}  // namespace

// Each row is one column of the felt, listed from top to bottom; the place in the row becomes the
// pile's depth and its turn to be drawn. The enum values index the groups and must keep the order
// of ChipPileGroup::GROUP_NAMES. Each spot has to appear exactly once: one left out would never be
// drawn by redrawColumn(), and one listed twice would be marked only in its last column.
const std::array<FeltCanvas::Column, FeltCanvas::COLUMNS>& FeltCanvas::columnLayout() {
    enum : std::uint8_t { even, dozens, single, split, street, square, basket, line, special };
    static const std::array<Column, COLUMNS> layout{{
        {{single, 0}},
        {{split, 2}, {special, 1}, {split, 1}, {special, 0}, {split, 0}, {basket, 0}},
        {{single, 3}, {split, 37}, {single, 2}, {split, 36}, {single, 1}, {street, 0}},
        {{split, 5}, {square, 1}, {split, 4}, {square, 0}, {split, 3}, {line, 0}, {even, 0}},
        {{single, 6}, {split, 39}, {single, 5}, {split, 38}, {single, 4}, {street, 1}},
        {{split, 8}, {square, 3}, {split, 7}, {square, 2}, {split, 6}, {line, 1}, {dozens, 0}},
        {{single, 9}, {split, 41}, {single, 8}, {split, 40}, {single, 7}, {street, 2}},
        {{split, 11}, {square, 5}, {split, 10}, {square, 4}, {split, 9}, {line, 2}, {even, 2}},
        {{single, 12}, {split, 43}, {single, 11}, {split, 42}, {single, 10}, {street, 3}},
        {{split, 14}, {square, 7}, {split, 13}, {square, 6}, {split, 12}, {line, 3}},
        {{single, 15}, {split, 45}, {single, 14}, {split, 44}, {single, 13}, {street, 4}},
        {{split, 17}, {square, 9}, {split, 16}, {square, 8}, {split, 15}, {line, 4}, {even, 4}},
        {{single, 18}, {split, 47}, {single, 17}, {split, 46}, {single, 16}, {street, 5}},
        {{split, 20}, {square, 11}, {split, 19}, {square, 10}, {split, 18}, {line, 5}, {dozens, 1}},
        {{single, 21}, {split, 49}, {single, 20}, {split, 48}, {single, 19}, {street, 6}},
        {{split, 23}, {square, 13}, {split, 22}, {square, 12}, {split, 21}, {line, 6}, {even, 3}},
        {{single, 24}, {split, 51}, {single, 23}, {split, 50}, {single, 22}, {street, 7}},
        {{split, 26}, {square, 15}, {split, 25}, {square, 14}, {split, 24}, {line, 7}},
        {{single, 27}, {split, 53}, {single, 26}, {split, 52}, {single, 25}, {street, 8}},
        {{split, 29}, {square, 17}, {split, 28}, {square, 16}, {split, 27}, {line, 8}, {even, 5}},
        {{single, 30}, {split, 55}, {single, 29}, {split, 54}, {single, 28}, {street, 9}},
        {{split, 32}, {square, 19}, {split, 31}, {square, 18}, {split, 30}, {line, 9}, {dozens, 2}},
        {{single, 33}, {split, 57}, {single, 32}, {split, 56}, {single, 31}, {street, 10}},
        {{split, 35}, {square, 21}, {split, 34}, {square, 20}, {split, 33}, {line, 10}, {even, 1}},
        {{single, 36}, {split, 59}, {single, 35}, {split, 58}, {single, 34}, {street, 11}},
        {{dozens, 5}, {dozens, 4}, {dozens, 3}},
    }};
    return layout;
}

FeltCanvas::FeltCanvas(int width, int height, bool transparent, platform::xml::Node feltConfig,
                       std::uint32_t color, Background background, bool vector, double scale,
                       std::shared_ptr<ChipPileRenderCache> renderCache,
                       platform::display::Rectangle chipRect)
    : BitmapCanvas(width, height, transparent, color, std::move(background), vector, scale),
      feltConfig_(std::move(feltConfig)),
      chipPileRenderCache_(std::move(renderCache)),
      chipRect_(chipRect),
      dirtyRenderer_(nullptr) {
    // This has to come before buildGrid(), which takes the chip set and the images from the cache.
    if (!chipPileRenderCache_) {
        throw std::invalid_argument("FeltCanvas needs the chip pile render cache");
    }
    buildGrid(readAnchors(feltConfig_));
}

FeltCanvas::~FeltCanvas() {
    for (auto& column : rendererColumns_) {
        for (const auto& pile : column) {
            // The piles are shared and may outlive the canvas through another pointer, and a
            // listener left behind would then call into a destroyed object.
            pile->removeEventListeners(this);
        }
    }
}

std::vector<std::vector<FeltCanvas::Anchor>> FeltCanvas::readAnchors(const platform::xml::Node& section) {
    if (!section) {
        throw std::invalid_argument("chipPileConfig: the section is missing");
    }
    // Maps each permitted id to its group and spot, so that one lookup both checks the id and
    // finds the place for its anchor.
    std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> spots;
    for (std::size_t g = 0; g < ChipPileGroup::GROUPS; ++g) {
        for (std::size_t j = 0; j < ChipPileGroup::GROUP_SIZES[g]; ++j) {
            spots.emplace(pileName(g, j), std::pair{g, j});
        }
    }
    std::vector<std::vector<Anchor>> anchors(ChipPileGroup::GROUPS);
    // Kept apart from the anchors because no coordinate could serve as a mark for a spot not yet
    // given.
    std::vector<std::vector<bool>> seen(ChipPileGroup::GROUPS);
    for (std::size_t g = 0; g < ChipPileGroup::GROUPS; ++g) {
        anchors[g].resize(ChipPileGroup::GROUP_SIZES[g]);
        seen[g].resize(ChipPileGroup::GROUP_SIZES[g]);
    }
    for (const auto& pile : section.children()) {
        if (pile.name() != "chipPile") {
            throw std::invalid_argument("chipPileConfig: unexpected element <" + std::string(pile.name()) +
                                        ">");
        }
        const std::string id(pile.attributeOr("id", ""));
        const auto spot = spots.find(id);
        if (spot == spots.end()) {
            throw std::invalid_argument("chipPileConfig: unknown chipPile \"" + id + "\"");
        }
        const auto [g, j] = spot->second;
        if (seen[g][j]) {
            throw std::invalid_argument("chipPileConfig: chipPile \"" + id + "\" is given twice");
        }
        seen[g][j] = true;
        // Configured coordinates are doubled and shifted to reach canvas pixels: x 40 and y 20
        // become 85 and 55, the centre of the bottom chip.
        anchors[g][j] = {2 * coordinate(pile, "x", id) + 5, 2 * coordinate(pile, "y", id) + 15};
    }
    // All missing spots are gathered first, so one error names the whole list instead of the first
    // gap.
    std::string missing;
    for (std::size_t g = 0; g < ChipPileGroup::GROUPS; ++g) {
        for (std::size_t j = 0; j < seen[g].size(); ++j) {
            if (!seen[g][j]) {
                missing += (missing.empty() ? "" : ", ") + pileName(g, j);
            }
        }
    }
    if (!missing.empty()) {
        throw std::invalid_argument("chipPileConfig: no chipPile " + missing);
    }
    return anchors;
}

void FeltCanvas::buildGrid(const std::vector<std::vector<Anchor>>& anchors) {
    const auto chipSet = chipPileRenderCache_->chipSet();
    const auto chipGraphics = chipPileRenderCache_->chipGraphics();
    // Holds the same objects as chipPileGroup_ but by their concrete type, which the column step
    // below needs to set column and depth.
    std::array<std::vector<std::shared_ptr<ChipPileRenderer>>, ChipPileGroup::GROUPS> made;
    for (std::size_t g = 0; g < ChipPileGroup::GROUPS; ++g) {
        for (std::size_t j = 0; j < ChipPileGroup::GROUP_SIZES[g]; ++j) {
            auto pile = std::make_shared<ChipPileRenderer>(buffer_, CHIP_Y_OFFSET, chipRect_, chipSet,
                                                           chipGraphics, chipPileRenderCache_);
            pile->setName(pileName(g, j));
            // Listening starts before the position is set, which is harmless as setX() and setY()
            // raise no event.
            pile->addEventListener(events::RendererEvent::INVALIDATE_RENDERER, this,
                                   &FeltCanvas::onInvalidate);
            pile->setX(anchors[g][j].x);
            pile->setY(anchors[g][j].y);
            chipPileGroup_.allChipPiles[g][j] = pile;
            made[g].push_back(std::move(pile));
        }
    }
    const auto& layout = columnLayout();
    for (std::size_t i = 0; i < COLUMNS; ++i) {
        for (std::size_t j = 0; j < layout[i].size(); ++j) {
            const auto& pile = made[layout[i][j].first][layout[i][j].second];
            // onInvalidate() relies on this number to find the column, so it must match the column
            // the pile is stored in.
            pile->setColumnId(static_cast<std::int32_t>(i));
            pile->setDepth(static_cast<std::int32_t>(j));
            rendererColumns_[i].push_back(pile);
        }
        filthyColumns_[i] = false;
    }
}

void FeltCanvas::onInvalidate(platform::events::Event& event) {
    auto* pile = dynamic_cast<IGridRenderer*>(event.target());
    // The column is checked for range before it is used as an index; an event from anything but a
    // grid pile is ignored.
    if (pile == nullptr || pile->columnId() < 0 || static_cast<std::size_t>(pile->columnId()) >= COLUMNS) {
        return;
    }
    const auto column = static_cast<std::size_t>(pile->columnId());
    dirtyRenderer_ = pile;
    filthyColumns_[column] = true;
    // A pile that takes two chips in one frame raises two events but is listed once.
    if (std::find(invalidated_[column].begin(), invalidated_[column].end(), pile) ==
        invalidated_[column].end()) {
        invalidated_[column].push_back(pile);
    }
    dirty_ = true;
}

void FeltCanvas::render() {
    // Frames in which no pile has changed end here without touching the bitmap.
    if (!dirty_) {
        return;
    }
    // Every marked column, not only the last pile's: two chips landing in one frame both show.
    for (std::size_t column = 0; column < COLUMNS; ++column) {
        if (filthyColumns_[column]) {
            redrawColumn(column);
        }
    }
    dirty_ = false;
}

FeltCanvas::PixelBox FeltCanvas::boxOf(const IGridRenderer& pile, std::int64_t height) const {
    // A pile never drawn has height 0 and gets an empty box. The finite test is needed because
    // converting NaN or infinity to an integer is undefined.
    if (height <= 0 || !std::isfinite(pile.x()) || !std::isfinite(pile.y())) {
        return {};
    }
    // The bottom chip centred on the anchor, the rest above it.
    const auto chipHeight = static_cast<std::int64_t>(chipRect_.height);
    const auto left = static_cast<std::int64_t>(std::floor(pile.x() - chipRect_.width / 2));
    const auto bottomChip = static_cast<std::int64_t>(std::floor(pile.y() - chipRect_.height / 2));
    // With the anchor at 85, 55, chips 40 by 30 and a pile 40 high, left is 65 and the bottom chip
    // starts at row 40. The box runs from 65 to 105 across and from 30 to 70 down; a taller pile
    // moves only the top edge.
    return {left, bottomChip + chipHeight - height, left + static_cast<std::int64_t>(chipRect_.width),
            bottomChip + chipHeight};
}

FeltCanvas::PixelBox FeltCanvas::pictureOf(const IGridRenderer& pile) const {
    // Uses the height last drawn, not the current value, since this is what has to be erased.
    return boxOf(pile, pile.displayRect().height());
}

FeltCanvas::PixelBox FeltCanvas::comingPictureOf(const IGridRenderer& pile) const {
    // The grid holds ChipPileRenderer objects, which are both kinds of pile, so the cast succeeds;
    // a pile type without IChipPile would make it throw.
    const std::int64_t height = dynamic_cast<const IChipPile&>(pile).chipPileHeight();
    // A value without chips gives a height below one chip, which means that nothing will be drawn.
    return height >= static_cast<std::int64_t>(chipRect_.height) ? boxOf(pile, height) : PixelBox{};
}

// Repaints one column in three steps: find the area affected and the piles that meet it, put the
// background back if needed, and draw those piles again. It needs the piles' old sizes for the
// first step, so the area must be settled before any render() call changes them.
void FeltCanvas::redrawColumn(std::size_t column) {
    const auto& piles = rendererColumns_[column];
    const auto& changed = invalidated_[column];
    std::vector<bool> listed(piles.size(), false);
    for (std::size_t d = 0; d < piles.size(); ++d) {
        listed[d] = std::find(changed.begin(), changed.end(), piles[d].get()) != changed.end();
    }
    // What the changed piles covered and will cover. A pile that only grows on top, into no other
    // pile, is drawn over its old picture; otherwise that area is restored, every pile whose picture
    // meets it is drawn again, and the area grows by it, so that no pixel restored is left without
    // the piles that cover it and lower piles still cover higher ones.
    PixelBox area;
    bool restore = false;
    for (const IGridRenderer* pile : changed) {
        // Both boxes are needed: the old one may be taller when chips merge into larger ones, the
        // new one when the pile grows.
        area = area.united(pictureOf(*pile)).united(comingPictureOf(*pile));
        restore = restore || pile->boundsDirty();
    }
    // One pass is not enough, since a pile passed over earlier may meet the area after it has
    // grown. Say the area covers rows 100 to 140, pile 0 rows 40 to 75 and pile 1 rows 70 to 105:
    // the first pass takes pile 1 and the second pile 0. Each repeat needs a newly listed pile, so
    // the loop ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t d = 0; d < piles.size(); ++d) {
            const PixelBox picture = pictureOf(*piles[d]);
            if (!listed[d] && area.overlaps(picture)) {
                listed[d] = true;
                area = area.united(picture);
                restore = true;
                grew = true;
            }
        }
    }
    drawList_.clear();
    // Going through the column by depth, rather than in the order the piles changed, gives the
    // drawing order needed below.
    for (std::size_t d = 0; d < piles.size(); ++d) {
        if (listed[d]) {
            drawList_.push_back(piles[d].get());
        }
    }
    buffer_->lock();
    if (restore) {
        // Without a restore there is nothing to reset, because a single changed pile with this
        // flag set would have forced one.
        for (IGridRenderer* pile : changed) {
            pile->setBoundsDirty(false);
        }
        // The area is empty when the changed piles neither showed anything before nor will now,
        // for instance a first stake smaller than the smallest chip.
        if (!area.empty()) {
            // The box holds edges while the rectangle takes a width and a height, so 65 to 105
            // across becomes x 65 and width 40.
            restoreArea({static_cast<double>(area.left), static_cast<double>(area.top),
                         static_cast<double>(area.right - area.left),
                         static_cast<double>(area.bottom - area.top)});
        }
    }
    // Top down, so that piles lower on the felt cover those above them.
    for (IGridRenderer* pile : drawList_) {
        // An emptied pile is in this list too, but its render() returns at once and leaves the
        // restored background showing.
        pile->render();
    }
    buffer_->unlock();
    drawList_.clear();
    // The name changed refers to this same list, so it may be emptied only after its last use
    // above.
    invalidated_[column].clear();
    filthyColumns_[column] = false;
    // Raised once for each column redrawn, so one frame may send several.
    events::CanvasEvent done(events::CanvasEvent::RENDER_COMPLETE);
    dispatchEvent(done);
}

void FeltCanvas::clear() {
    // The whole background is put back here, which is why the piles can be emptied with
    // clearChips(), which asks for no redraw.
    BitmapCanvas::clear();
    for (auto& column : rendererColumns_) {
        for (const auto& pile : column) {
            dynamic_cast<IChipPile&>(*pile).clearChips();
        }
    }
}

// Draws all piles as they stand, without restoring any background or resetting marks. Over
// pictures still on the felt it paints a second time, and chips since removed would stay visible.
void FeltCanvas::redrawGrid() {
    buffer_->lock();
    for (auto& column : rendererColumns_) {
        for (const auto& pile : column) {
            pile->render();
        }
    }
    buffer_->unlock();
}

void FeltCanvas::dispose() {
    for (auto& column : rendererColumns_) {
        for (const auto& pile : column) {
            // The piles let go of the bitmap and the cache before both are disposed of below, so
            // one still held elsewhere draws nothing.
            pile->dispose();
            pile->removeEventListeners(this);
        }
        column.clear();
    }
    // These lists hold plain pointers, which would dangle once the columns and chipPileGroup_
    // release the piles.
    drawList_.clear();
    dirtyRenderer_ = nullptr;
    for (auto& waiting : invalidated_) {
        waiting.clear();
    }
    filthyColumns_.fill(false);
    // The cache is shared, so others that hold it find it empty from here on.
    chipPileRenderCache_->dispose();
    chipPileGroup_.dispose();
    // The base class comes last because it frees the bitmap that the piles were painting into.
    BitmapCanvas::dispose();
}

}  // namespace brx::corvid::games::roulette::rendering
