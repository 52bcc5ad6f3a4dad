#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/components/loader/BlockLoaderQueueItem.hpp"
#include "games/components/loader/Queue.hpp"

namespace brx::corvid::games::components::loader {

// The loader's queue of (view, file, level) items, with the reorderings a view change asks for.
class BlockLoaderQueueManager {
public:
    using Item = std::shared_ptr<BlockLoaderQueueItem>;
    using Items = Queue<BlockLoaderQueueItem>::Items;

    void add(Item item);
    // Takes the first item off the queue and makes it current; null (and no current) when empty.
    Item getNextItem();
    // The item taken last.
    const Item& current() const noexcept { return current_; }
    // Whether items remain queued; the current one does not count.
    bool hasQueuedItems() const { return queue_.length() > 0; }

    const Items& queue() const { return queue_.queue(); }
    Queue<BlockLoaderQueueItem>& blQueue() noexcept { return queue_; }
    const Queue<BlockLoaderQueueItem>& blQueue() const noexcept { return queue_; }

    // For each id in list order, every queued item with that id at that level, in queue order.
    bool reprioritiseItemsByName(const std::vector<std::string>& names, std::string_view level);
    // Every queued item of the view, in queue order.
    bool reprioritiseItemsByID(std::string_view view);
    // Every queued item with that resource id, in queue order.
    bool reprioritiseItemsByIDName(std::string_view name);
    // For each level in list order, the first queued item of that level.
    bool reprioritiseItemsByLevel(const std::vector<std::string>& levels);
    bool reprioritiseItemsByIndex(const std::vector<int>& positions);
    bool reprioritiseItemsByReference(const Items& items);

    void dispose();

private:
    Items select(const std::function<bool(const BlockLoaderQueueItem&)>& test) const;

    Queue<BlockLoaderQueueItem> queue_;
    Item current_;
};

}  // namespace brx::corvid::games::components::loader
