#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace brx::corvid::games::components::loader {

// What a queue tells its index: items joining and leaving it. Changes of order are not told.
template <class T>
struct NoQueueIndex {
    void added(const T&) {}
    void removed(const T&) {}
    void cleared() {}
};

// An ordered list of shared items that can be moved to its front. Items are told apart by identity:
// two equal items are two items. Positions count from 0.
//
// Taking the first item off and testing whether an item is queued take constant time, and every
// reordering is linear in the queue and the list it is given, so that a long queue costs no more
// than its length; only the lookups by position (getIndex, removeByReference) walk the queue.
template <class T, class Index = NoQueueIndex<T>>
class Queue {
public:
    using Item = std::shared_ptr<T>;
    using Items = std::vector<Item>;
    using Ordered = std::deque<Item>;

    // Appends; gives the new item's position. A null item is refused.
    int enqueue(Item item) {
        checkLive();
        if (!item) {
            throw std::invalid_argument("A queue holds items, not nothing.");
        }
        join(item);
        items_.push_back(std::move(item));
        rearranged();
        return length() - 1;
    }

    // Takes the first item off, or null when the queue is empty.
    Item dequeue() {
        checkLive();
        if (items_.empty()) {
            return nullptr;
        }
        Item first = std::move(items_.front());
        items_.pop_front();
        leave(first);
        return first;
    }

    void clear() {
        checkLive();
        items_.clear();
        counts_.clear();
        index_.cleared();
        rearranged();
    }

    bool jumpByReference(const Item& item) { return reprioritiseByReference(Items{item}); }

    // Only for 0 < position < length: the first item is already in front.
    bool jumpByIndex(int position) {
        if (position <= 0 || position >= length()) {
            return false;
        }
        return reprioritiseByReference(Items{items_[static_cast<std::size_t>(position)]});
    }

    // The listed items that are queued go to the front in list order; the others keep their order.
    // An item queued more than once moves with all its copies.
    bool reprioritiseByReference(const Items& items) {
        checkLive();
        std::unordered_set<const T*> chosen;
        Items front;
        for (const auto& item : items) {
            if (contains(item) && chosen.insert(item.get()).second) {
                front.push_back(item);
            }
        }
        if (front.empty()) {
            return false;
        }
        Ordered reordered;
        for (const auto& item : front) {
            reordered.insert(reordered.end(), counts_.at(item.get()), item);
        }
        for (auto& queued : items_) {
            if (!chosen.contains(queued.get())) {
                reordered.push_back(std::move(queued));
            }
        }
        items_ = std::move(reordered);
        rearranged();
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

    bool removeByReference(const Item& item) { return contains(item) && removeByIndex(getIndex(item)); }

    bool removeByIndex(int position) {
        if (position < 0 || position >= length()) {
            return false;
        }
        const auto at = items_.begin() + position;
        const Item removed = std::move(*at);
        items_.erase(at);
        leave(removed);
        rearranged();
        return true;
    }

    // -1 when the item is not queued.
    int getIndex(const Item& item) const {
        if (!contains(item)) {
            return -1;
        }
        for (std::size_t i = 0;; ++i) {
            if (items_[i] == item) {
                return static_cast<int>(i);
            }
        }
    }

    // Null for a position out of range.
    Item getObject(int position) const {
        if (position < 0 || position >= length()) {
            return nullptr;
        }
        return items_[static_cast<std::size_t>(position)];
    }

    int length() const {
        checkLive();
        return static_cast<int>(items_.size());
    }
    const Ordered& queue() const {
        checkLive();
        return items_;
    }
    const Index& index() const noexcept { return index_; }

    // Grows with every change but taking items off the front. While it stays the same, the items
    // still queued stand in the order they stood in when it was read, and none has joined.
    std::uint64_t orderVersion() const noexcept { return orderVersion_; }

    // Drops the items; every later call fails.
    void dispose() {
        items_.clear();
        counts_.clear();
        index_.cleared();
        disposed_ = true;
    }

private:
    bool contains(const Item& item) const {
        checkLive();
        return item && counts_.contains(item.get());
    }
    void join(const Item& item) {
        ++counts_[item.get()];
        index_.added(*item);
    }
    void leave(const Item& item) {
        const auto found = counts_.find(item.get());
        if (--found->second == 0) {
            counts_.erase(found);
        }
        index_.removed(*item);
    }
    void rearranged() noexcept { ++orderVersion_; }

    void checkLive() const {
        if (disposed_) {
            throw std::logic_error("The queue has been disposed.");
        }
    }

    Ordered items_;
    // How many times each item is queued.
    std::unordered_map<const T*, std::size_t> counts_;
    Index index_;
    std::uint64_t orderVersion_ = 0;
    bool disposed_ = false;
};

}  // namespace brx::corvid::games::components::loader
