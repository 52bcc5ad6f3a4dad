#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace brx::corvid::games::components::loader {

// An ordered list of shared items that can be moved to its front. Items are told apart by identity:
// two equal items are two items. Positions count from 0.
template <class T>
class Queue {
public:
    using Item = std::shared_ptr<T>;
    using Items = std::vector<Item>;

    // Appends; gives the new item's position.
    int enqueue(Item item) {
        live().push_back(std::move(item));
        return static_cast<int>(items_.size()) - 1;
    }

    // Takes the first item off, or null when the queue is empty.
    Item dequeue() {
        if (live().empty()) {
            return nullptr;
        }
        Item first = std::move(items_.front());
        items_.erase(items_.begin());
        return first;
    }

    void clear() { live().clear(); }

    bool jumpByReference(const Item& item) { return reprioritiseByReference(Items{item}); }

    // Only for 0 < position < length: the first item is already in front.
    bool jumpByIndex(int position) {
        if (position <= 0 || position >= length()) {
            return false;
        }
        return reprioritiseByReference(Items{items_[static_cast<std::size_t>(position)]});
    }

    // The listed items that are queued go to the front in list order; the others keep their order.
    bool reprioritiseByReference(const Items& items) {
        Items front;
        for (const auto& item : items) {
            if (contains(item) && std::find(front.begin(), front.end(), item) == front.end()) {
                front.push_back(item);
            }
        }
        if (front.empty()) {
            return false;
        }
        Items rest;
        for (auto& queued : items_) {
            if (std::find(front.begin(), front.end(), queued) == front.end()) {
                rest.push_back(std::move(queued));
            }
        }
        front.insert(front.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
        items_ = std::move(front);
        return true;
    }

    // Positions out of range are skipped. True when the list is not empty, whatever moved.
    bool reprioritiseByIndex(const std::vector<int>& positions) {
        Items items;
        for (const int position : positions) {
            if (position >= 0 && position < length()) {
                items.push_back(items_[static_cast<std::size_t>(position)]);
            }
        }
        reprioritiseByReference(items);
        return !positions.empty();
    }

    bool removeByReference(const Item& item) { return removeByIndex(getIndex(item)); }

    bool removeByIndex(int position) {
        if (position < 0 || position >= length()) {
            return false;
        }
        items_.erase(items_.begin() + position);
        return true;
    }

    // -1 when the item is not queued.
    int getIndex(const Item& item) const {
        const auto found = std::find(live().begin(), live().end(), item);
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }

    // Null for a position out of range.
    Item getObject(int position) const {
        if (position < 0 || position >= length()) {
            return nullptr;
        }
        return items_[static_cast<std::size_t>(position)];
    }

    int length() const { return static_cast<int>(live().size()); }
    const Items& queue() const { return live(); }

    // Drops the items; every later call fails.
    void dispose() {
        items_.clear();
        disposed_ = true;
    }

private:
    bool contains(const Item& item) const { return getIndex(item) >= 0; }

    Items& live() {
        checkLive();
        return items_;
    }
    const Items& live() const {
        checkLive();
        return items_;
    }
    void checkLive() const {
        if (disposed_) {
            throw std::logic_error("The queue has been disposed.");
        }
    }

    Items items_;
    bool disposed_ = false;
};

}  // namespace brx::corvid::games::components::loader
