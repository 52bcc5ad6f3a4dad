/*
 * Keeps a queue of files to load, grouped into blocks, and moves chosen items when priorities
 * change. add puts items in, and getNextItem takes one out and remembers it. The reprioritise
 * methods choose items or positions and leave the moving to the queue. BlockCounts serves as the
 * queue's index: it tallies items per block and per file, so blockHasOtherFiles compares two
 * counts without walking the queue.
 */
#include "games/components/loader/BlockLoaderQueueManager.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace brx::corvid::games::components::loader {

namespace {

// The position of each distinct text in the list, by its first occurrence.
std::unordered_map<std::string_view, std::size_t> ranks(const std::vector<std::string>& texts) {
    std::unordered_map<std::string_view, std::size_t> ranked;
    for (const auto& text : texts) {
        // A repeated text is ignored, so ranks have no gaps: "a", "b", "a" gives a 0 and b 1. The
        // keys are views into the list, which must outlive the map.
        ranked.try_emplace(text, ranked.size());
    }
    return ranked;
}

}  // namespace

// Counts

std::string BlockLoaderQueueManager::BlockCounts::blockKey(std::string_view view, std::string_view level) {
    std::string key(view);
    // The null character keeps the parts apart. Without it, view "ab" with level "c" and view "a"
    // with level "bc" would share a key.
    key += '\0';
    key += level;
    return key;
}

std::string BlockLoaderQueueManager::BlockCounts::fileKey(std::string_view view, std::string_view level,
                                                          std::string_view file) {
    std::string key = blockKey(view, level);
    key += '\0';
    key += file;
    return key;
}

void BlockLoaderQueueManager::BlockCounts::added(const BlockLoaderQueueItem& item) {
    // Keys are built once per item and remembered by its address. Items can be renamed through
    // setId and setName, and removal must still lower the same counters that adding raised.
    auto [slot, fresh] = keys_.try_emplace(&item);
    if (fresh) {
        slot->second.block = blockKey(item.id(), item.type());
        slot->second.file = fileKey(item.id(), item.type(), item.name());
    }
    // The same item may be queued more than once, so its keys are kept until the last copy leaves.
    ++slot->second.copies;
    ++blocks_[slot->second.block];
    ++files_[slot->second.file];
}

void BlockLoaderQueueManager::BlockCounts::removed(const BlockLoaderQueueItem& item) {
    const auto slot = keys_.find(&item);
    if (slot == keys_.end()) {
        return;
    }
    // Both counters are lowered before the slot is erased, because the keys passed here live in
    // it.
    drop(blocks_, slot->second.block);
    drop(files_, slot->second.file);
    if (--slot->second.copies == 0) {
        keys_.erase(slot);
    }
}

void BlockLoaderQueueManager::BlockCounts::cleared() {
    keys_.clear();
    blocks_.clear();
    files_.clear();
}

std::size_t BlockLoaderQueueManager::BlockCounts::inBlock(std::string_view view,
                                                          std::string_view level) const {
    return countOf(blocks_, blockKey(view, level));
}

std::size_t BlockLoaderQueueManager::BlockCounts::ofFile(std::string_view view, std::string_view level,
                                                         std::string_view file) const {
    return countOf(files_, fileKey(view, level, file));
}

std::size_t BlockLoaderQueueManager::BlockCounts::countOf(
    const std::unordered_map<std::string, std::size_t>& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

void BlockLoaderQueueManager::BlockCounts::drop(std::unordered_map<std::string, std::size_t>& counts,
                                                const std::string& key) {
    const auto found = counts.find(key);
    // Entries that reach zero are erased, so the map holds only keys in use and a counter never
    // wraps below zero.
    if (found != counts.end() && --found->second == 0) {
        counts.erase(found);
    }
}

// The queue

void BlockLoaderQueueManager::add(Item item) {
    queue_.enqueue(std::move(item));
}

BlockLoaderQueueManager::Item BlockLoaderQueueManager::getNextItem() {
    current_ = queue_.dequeue();
    return current_;
}

bool BlockLoaderQueueManager::blockHasOtherFiles(const BlockLoaderQueueItem& item) const {
    const BlockCounts& counts = queue_.index();
    // Further copies of the same file do not count as others: three items in the block with two of
    // this file gives 3 > 2, true, while 2 > 2 is false. An empty block gives false as well.
    return counts.inBlock(item.id(), item.type()) > counts.ofFile(item.id(), item.type(), item.name());
}

template <class Test>
BlockLoaderQueueManager::Items BlockLoaderQueueManager::select(Test test) const {
    Items found;
    std::copy_if(queue().begin(), queue().end(), std::back_inserter(found),
                 [&test](const Item& item) { return test(*item); });
    return found;
}

// One walk of the queue sorts the items of the level by the rank of their id in the list.
bool BlockLoaderQueueManager::reprioritiseItemsByName(const std::vector<std::string>& names,
                                                      std::string_view level) {
    const auto ranked = ranks(names);
    // One bucket per distinct name, filled in queue order. For names "b", "a" and a queue of a1,
    // b1, a2, the result is b1, a1, a2.
    std::vector<Items> byRank(ranked.size());
    for (const Item& item : queue()) {
        if (item->type() != level) {
            continue;
        }
        if (const auto rank = ranked.find(item->name()); rank != ranked.end()) {
            byRank[rank->second].push_back(item);
        }
    }
    Items front;
    for (auto& items : byRank) {
        front.insert(front.end(), std::make_move_iterator(items.begin()),
                     std::make_move_iterator(items.end()));
    }
    return queue_.reprioritiseByReference(front);
}

bool BlockLoaderQueueManager::reprioritiseItemsByID(std::string_view view) {
    return queue_.reprioritiseByReference(
        select([view](const BlockLoaderQueueItem& item) { return item.id() == view; }));
}

bool BlockLoaderQueueManager::reprioritiseItemsByIDName(std::string_view name) {
    return queue_.reprioritiseByReference(
        select([name](const BlockLoaderQueueItem& item) { return item.name() == name; }));
}

bool BlockLoaderQueueManager::reprioritiseItemsByLevel(const std::vector<std::string>& levels) {
    const auto ranked = ranks(levels);
    // Holds only the first queued item of each level. For levels "other", "mustHave" and a queue
    // of two mustHave items followed by one other item, it ends as the other item, then the first
    // mustHave item.
    Items firsts(ranked.size());
    std::size_t found = 0;
    for (const Item& item : queue()) {
        // Ends the walk once each level has its item, and at once for an empty list.
        if (found == firsts.size()) {
            break;
        }
        if (const auto rank = ranked.find(item->type()); rank != ranked.end() && !firsts[rank->second]) {
            firsts[rank->second] = item;
            ++found;
        }
    }
    // Levels with nothing queued left null slots, which must not reach the queue.
    std::erase(firsts, nullptr);
    return queue_.reprioritiseByReference(firsts);
}

bool BlockLoaderQueueManager::reprioritiseItemsByIndex(const std::vector<int>& positions) {
    return queue_.reprioritiseByIndex(positions);
}

bool BlockLoaderQueueManager::reprioritiseItemsByReference(const Items& items) {
    return queue_.reprioritiseByReference(items);
}

void BlockLoaderQueueManager::dispose() {
    // The last item taken is held outside the queue, so it is released separately.
    current_.reset();
    queue_.dispose();
}

}  // namespace brx::corvid::games::components::loader
