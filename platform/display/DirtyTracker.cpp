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

// Whole pixels covering `r`, within 0..width x 0..height.
Rectangle wholePixels(const Rectangle& r, int width, int height) {
    const double left = std::clamp(std::floor(r.left()), 0.0, static_cast<double>(width));
    const double top = std::clamp(std::floor(r.top()), 0.0, static_cast<double>(height));
    const double right = std::clamp(std::ceil(r.right()), 0.0, static_cast<double>(width));
    const double bottom = std::clamp(std::ceil(r.bottom()), 0.0, static_cast<double>(height));
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::vector<Rectangle> DirtyTracker::collect(const Stage& stage) {
    const Rectangle whole{0, 0, static_cast<double>(stage.stageWidth()),
                          static_cast<double>(stage.stageHeight())};
    const bool fresh = !seen_ || stage.stageWidth() != width_ || stage.stageHeight() != height_ ||
                       !(stage.matrix() == stageMatrix_);
    seen_ = true;
    width_ = stage.stageWidth();
    height_ = stage.stageHeight();
    stageMatrix_ = stage.matrix();
    checkMasks();
    found_.clear();
    Record now;
    Record* old = fresh ? nullptr : &root_;
    // The stage's own alpha, visibility and blend mode are not drawn; its content and children are.
    now.serial = stage.serial_;
    now.toDevice = stageMatrix_;
    now.content = stage.contentStamp_;
    now.tree = stage.treeStamp_;
    if (old != nullptr && old->serial == now.serial && old->content == now.content && old->tree == now.tree) {
        return {};
    }
    visitChildren(stage, old, now, !fresh && old != nullptr && old->content == now.content);
    if (old != nullptr && old->content != now.content && !fresh) {
        // The stage's own drawing changed: what it covered before and covers now.
        add(old->bounds);
        add(stage.paintedBounds(stageMatrix_));
    }
    now.bounds = stage.paintedBounds(stageMatrix_);
    root_ = std::move(now);
    if (fresh) {
        return whole.isEmpty() ? std::vector<Rectangle>{} : std::vector<Rectangle>{whole};
    }
    std::vector<Rectangle> pixels;
    for (const auto& r : found_) {
        const Rectangle box = wholePixels(r, width_, height_);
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
    if (node.mask_) {
        now.maskPlacement = maskPlacement(node);
        masked_[node.serial_] = {node.weak_from_this(), now.maskPlacement};
    }
    const bool placed = old != nullptr && old->serial == now.serial && old->toDevice == now.toDevice &&
                        old->alpha == now.alpha && old->blend == now.blend && old->shown == now.shown &&
                        old->maskPlacement == now.maskPlacement;
    const bool same = placed && old->content == now.content;
    if (same && old->tree == now.tree) {
        now.bounds = old->bounds;
        now.children = std::move(old->children);
        return;
    }
    now.bounds = now.shown ? node.paintedBounds(toDevice) : Rectangle{};
    // A filter spreads a change anywhere in its picture around it, and a cached picture sits on whole
    // pixels, not where its parts would: the whole picture is redrawn.
    const bool plain = node.filters_.empty() && !node.cacheAsBitmap_;
    // A node whose only change is to a known part of its own picture is redrawn there, a pixel wider
    // all round for a smoothed or turned picture's spread.
    const std::optional<Rectangle> part =
        placed && !same && plain && now.shown ? node.changedPartSince(old->content) : std::nullopt;
    const bool whole = (!same && !part) || !plain;
    if (whole && report) {
        if (old != nullptr) {
            add(old->bounds);
        }
        add(now.bounds);
    } else if (part && report) {
        const Rectangle placedPart = toDevice.transformRect(*part);
        add({placedPart.x - 2, placedPart.y - 2, placedPart.width + 4, placedPart.height + 4});
    }
    visitChildren(node, old, now, report && !whole && now.shown);
}

void DirtyTracker::visitChildren(const DisplayObject& node, Record* old, Record& now, bool report) {
    std::vector<Record>* before = old != nullptr ? &old->children : nullptr;
    const std::size_t count = before != nullptr ? before->size() : 0;
    std::vector<bool> kept(count, false);
    // (index before, index now) of the children that stayed.
    std::vector<std::pair<std::size_t, std::size_t>> stayed;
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
    for (std::size_t k = 0; k < stayed.size(); ++k) {
        if (order[k] != sorted[k]) {
            add(now.children[stayed[k].second].bounds);
        }
    }
}

Matrix DirtyTracker::maskPlacement(const DisplayObject& node) const {
    return node.mask_->concatenatedMatrix().concat(stageMatrix_);
}

void DirtyTracker::checkMasks() {
    for (auto entry = masked_.begin(); entry != masked_.end();) {
        const auto node = entry->second.node.lock();
        if (!node || !node->mask_) {
            entry = masked_.erase(entry);
            continue;
        }
        if (!(maskPlacement(*node) == entry->second.placement)) {
            const_cast<DisplayObject&>(*node).contentChanged();
        }
        ++entry;
    }
}

void DirtyTracker::add(const Rectangle& area) {
    if (!area.isEmpty()) {
        found_.push_back(area);
    }
}

}  // namespace platform::display
