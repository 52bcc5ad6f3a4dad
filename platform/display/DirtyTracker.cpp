/*
 * Finds which rectangles of a stage or of a single picture need drawing again by comparing the
 * display tree with a record of it from the previous call. The walk rebuilds the record node by
 * node, matching children by serial and skipping subtrees whose stamps and placement have not
 * changed. Differences are gathered as old and new bounds, then rounded to whole pixels and
 * merged. Without a usable record the whole area is returned, while the walk still runs to lay
 * down the record for next time.
 */
#include "platform/display/DirtyTracker.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/Stage.hpp"

namespace platform::display {

namespace {

// More rectangles than this are drawn as their union: each costs a pass over the tree.
constexpr std::size_t MAX_RECTANGLES = 24;

double area(const Rectangle& r) {
    return r.isEmpty() ? 0 : r.width * r.height;
}

// Whole pixels covering `r`, within `area`.
Rectangle wholePixels(const Rectangle& r, const Rectangle& area) {
    // Edges 2.3 and 5.1 widen to 2 and 6. A rectangle wholly outside the area collapses to zero
    // width or height.
    const double left = std::clamp(std::floor(r.left()), area.left(), area.right());
    const double top = std::clamp(std::floor(r.top()), area.top(), area.bottom());
    const double right = std::clamp(std::ceil(r.right()), area.left(), area.right());
    const double bottom = std::clamp(std::ceil(r.bottom()), area.top(), area.bottom());
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::vector<Rectangle> DirtyTracker::collect(const Stage& stage) {
    const Rectangle whole{0, 0, static_cast<double>(stage.stageWidth()),
                          static_cast<double>(stage.stageHeight())};
    const bool fresh = !seen_ || !(whole == area_) || !(stage.matrix() == rootMatrix_);
    seen_ = true;
    area_ = whole;
    rootMatrix_ = stage.matrix();
    pictureRoot_ = nullptr;
    // Has to come after the picture root and root matrix are set, from which mask placements are
    // worked out, and before the walk, which must see the stamps it gives.
    masksMoved(true);
    collectFrom(stage, fresh);
    if (fresh) {
        return whole.isEmpty() ? std::vector<Rectangle>{} : std::vector<Rectangle>{whole};
    }
    return found();
}

std::vector<Rectangle> DirtyTracker::collectPicture(const DisplayObject& root, const Matrix& toPicture,
                                                    const Rectangle& area) {
    pictureRoot_ = &root;
    // No stamping here: a mask that moved leads to a full redraw of the picture instead.
    const bool moved = masksMoved(false);
    const bool fresh = !seen_ || moved || !(toPicture == rootMatrix_) || root_.serial != root.serial_;
    seen_ = true;
    area_ = area;
    rootMatrix_ = toPicture;
    collectFrom(root, fresh);
    if (fresh) {
        return area.isEmpty() ? std::vector<Rectangle>{} : std::vector<Rectangle>{area};
    }
    return found();
}

void DirtyTracker::collectFrom(const DisplayObject& root, bool fresh) {
    found_.clear();
    cachedDepth_ = 0;
    Record now;
    Record* old = fresh ? nullptr : &root_;
    // The root's own alpha, visibility and blend mode are not drawn; its content and children are.
    now.serial = root.serial_;
    now.toDevice = rootMatrix_;
    now.content = root.contentStamp_;
    now.tree = root.treeStamp_;
    if (old != nullptr && old->serial == now.serial && old->content == now.content && old->tree == now.tree) {
        return;
    }
    // When the root's own drawing changed, the children are walked just for their records, since
    // the root's bounds before and after are added whole.
    visitChildren(root, old, now, !fresh && old != nullptr && old->content == now.content);
    if (old != nullptr && old->content != now.content && !fresh) {
        // The root's own drawing changed: what it covered before and covers now.
        add(old->bounds);
        add(root.paintedBounds(rootMatrix_));
    }
    now.bounds = root.paintedBounds(rootMatrix_);
    root_ = std::move(now);
}

std::vector<Rectangle> DirtyTracker::found() const {
    std::vector<Rectangle> pixels;
    for (const auto& r : found_) {
        const Rectangle box = wholePixels(r, area_);
        if (!box.isEmpty()) {
            pixels.push_back(box);
        }
    }
    return merged(std::move(pixels));
}

std::vector<Rectangle> DirtyTracker::merged(std::vector<Rectangle> rectangles) {
    bool joined = true;
    while (joined && rectangles.size() > 1) {
        joined = false;
        for (std::size_t i = 0; i < rectangles.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < rectangles.size(); ++j) {
                const Rectangle both = rectangles[i].united(rectangles[j]);
                // Two 10x10 squares side by side join, 200 against 100 + 100; corner to corner
                // their union is 400, so they stay apart. After each join the search starts over,
                // because the grown rectangle may now take in one that was refused before.
                if (area(both) <= area(rectangles[i]) + area(rectangles[j])) {
                    rectangles[i] = both;
                    rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
    if (rectangles.size() > MAX_RECTANGLES) {
        Rectangle all = rectangles.front();
        for (const auto& r : rectangles) {
            all = all.united(r);
        }
        return {all};
    }
    return rectangles;
}

void DirtyTracker::visit(const DisplayObject& node, const Matrix& toDevice, Record* old, Record& now,
                         bool report) {
    now.serial = node.serial_;
    now.toDevice = toDevice;
    now.alpha = node.alpha_;
    now.blend = node.blendMode_;
    now.shown = node.visible_ && !node.isMask();
    now.content = node.contentStamp_;
    now.tree = node.treeStamp_;
    // Noted on each visit, so that masksMoved() can find the node next time without walking the
    // tree.
    if (node.mask_) {
        now.maskPlacement = maskPlacement(node);
        masked_[node.serial_] = {node.weak_from_this(), now.maskPlacement};
    }
    const bool placed = old != nullptr && old->serial == now.serial && old->toDevice == now.toDevice &&
                        old->alpha == now.alpha && old->blend == now.blend && old->shown == now.shown &&
                        old->maskPlacement == now.maskPlacement;
    const bool same = placed && old->content == now.content;
    // The children's records are handed over unvisited. This relies on the tree stamp changing
    // with anything beneath, and on an equal placement, as a moved parent moves its descendants
    // too.
    if (same && old->tree == now.tree) {
        now.bounds = old->bounds;
        now.children = std::move(old->children);
        return;
    }
    // A hidden node has empty bounds, so showing or hiding it adds just the one side that covers
    // something.
    now.bounds = now.shown ? node.paintedBounds(toDevice) : Rectangle{};
    // A node whose only change is to a known part of its own picture is redrawn there, a pixel wider
    // all round for a smoothed or turned picture's spread.
    const bool plain = node.filters_.empty() && !node.cacheAsBitmap_;
    const std::optional<Rectangle> part =
        placed && !same && plain && now.shown ? node.changedPartSince(old->content) : std::nullopt;
    // A filter spreads a change anywhere in its picture around it: the whole picture is redrawn.
    const bool whole = (!same && !part) || !node.filters_.empty();
    if (whole && report) {
        if (old != nullptr) {
            add(old->bounds);
        }
        add(now.bounds);
    } else if (part && report) {
        const Rectangle placedPart = toDevice.transformRect(*part);
        add({placedPart.x - 2, placedPart.y - 2, placedPart.width + 4, placedPart.height + 4});
    }
    const int cached = node.cacheAsBitmap_ ? 1 : 0;
    cachedDepth_ += cached;
    // Children report nothing once the whole node has been added, or while it is hidden, but they
    // are still visited so that their records are current when next compared.
    visitChildren(node, old, now, report && !whole && now.shown);
    cachedDepth_ -= cached;
}

void DirtyTracker::visitChildren(const DisplayObject& node, Record* old, Record& now, bool report) {
    std::vector<Record>* before = old != nullptr ? &old->children : nullptr;
    const std::size_t count = before != nullptr ? before->size() : 0;
    std::vector<bool> kept(count, false);
    // (index before, index now) of the children that stayed.
    std::vector<std::pair<std::size_t, std::size_t>> stayed;
    // The search starts after the last match, so with an unchanged order each child is found at
    // the first try. With A, B, C before and B, C now, B is found second, C at once, and A is left
    // over as removed.
    std::size_t hint = 0;
    node.forEachDrawnChild([&](const DisplayObject& child) {
        Record* match = nullptr;
        for (std::size_t k = 0; k < count && match == nullptr; ++k) {
            const std::size_t i = (hint + k) % count;
            if (!kept[i] && (*before)[i].serial == child.serial_) {
                match = &(*before)[i];
                kept[i] = true;
                stayed.emplace_back(i, now.children.size());
                hint = i + 1;
            }
        }
        // The reference stays valid because visit() adds to this record's own children and not to
        // the list that holds it.
        Record& record = now.children.emplace_back();
        visit(child, child.matrix().concat(now.toDevice), match, record, report);
        if (match == nullptr && report) {
            add(record.bounds);
        }
    });
    if (!report) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!kept[i]) {
            add((*before)[i].bounds);
        }
    }
    // Children whose order among the others changed show differently where they overlap them.
    std::vector<std::size_t> order;
    for (const auto& [was, is] : stayed) {
        order.push_back(was);
    }
    std::vector<std::size_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Old positions 1, 0, 2 against sorted 0, 1, 2 report the first two and leave the third.
    // Removing a sibling leaves gaps but no disorder, so it reports none of the others here.
    for (std::size_t k = 0; k < stayed.size(); ++k) {
        if (order[k] != sorted[k]) {
            add(now.children[stayed[k].second].bounds);
        }
    }
}

// Needs a node with a mask; both callers test for one first.
Matrix DirtyTracker::maskPlacement(const DisplayObject& node) const {
    if (pictureRoot_ != nullptr) {
        // In the root's space, so that the whole picture moving moves no mask.
        return node.mask_->concatenatedMatrix().concat(pictureRoot_->concatenatedMatrix().inverted());
    }
    return node.mask_->concatenatedMatrix().concat(rootMatrix_);
}

bool DirtyTracker::masksMoved(bool stamp) {
    bool moved = false;
    for (auto entry = masked_.begin(); entry != masked_.end();) {
        // Nodes are held weakly, so one that is gone, or has lost its mask, is dropped from the
        // list here.
        const auto node = entry->second.node.lock();
        if (!node || !node->mask_) {
            entry = masked_.erase(entry);
            continue;
        }
        if (!(maskPlacement(*node) == entry->second.placement)) {
            moved = true;
            if (stamp) {
                // A mask can move without the masked node itself being touched, so the node is
                // marked as changed for the walk to redraw it. The stored placement is refreshed
                // later, in visit().
                const_cast<DisplayObject&>(*node).contentChanged();
            }
        }
        ++entry;
    }
    return moved;
}

void DirtyTracker::add(const Rectangle& area) {
    if (area.isEmpty()) {
        return;
    }
    // A cached picture is put down on whole pixels, up to half a pixel from where its parts lie.
    found_.push_back(cachedDepth_ > 0 ? Rectangle{area.x - 1, area.y - 1, area.width + 2, area.height + 2}
                                      : area);
}

}  // namespace platform::display
