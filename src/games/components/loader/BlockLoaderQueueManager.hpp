#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "games/components/loader/BlockLoaderQueueItem.hpp"
#include "games/components/loader/Queue.hpp"

namespace brx::corvid::games::components::loader {

// The loader's queue of (view, file, level) items, with the reorderings a view change asks for.
// Each reordering is linear in the queue and the list it is given.
class BlockLoaderQueueManager {
public:
    // How many queued items each block, and each file within a block, has. An item counts under
    // the view, level and file it had when it joined the queue.
    class BlockCounts {
    public:
        void added(const BlockLoaderQueueItem& item);
        void removed(const BlockLoaderQueueItem& item);
        void cleared();
        std::size_t inBlock(std::string_view view, std::string_view level) const;
        std::size_t ofFile(std::string_view view, std::string_view level, std::string_view file) const;

    private:
        struct Keys {
            std::string block;
            std::string file;
            std::size_t copies = 0;
        };
        static std::string blockKey(std::string_view view, std::string_view level);
        static std::string fileKey(std::string_view view, std::string_view level, std::string_view file);
        static std::size_t countOf(const std::unordered_map<std::string, std::size_t>& counts,
                                   const std::string& key);
        static void drop(std::unordered_map<std::string, std::size_t>& counts, const std::string& key);

        std::unordered_map<const BlockLoaderQueueItem*, Keys> keys_;
        std::unordered_map<std::string, std::size_t> blocks_;
        std::unordered_map<std::string, std::size_t> files_;
    };

    using Item = std::shared_ptr<BlockLoaderQueueItem>;
    using BlockQueue = Queue<BlockLoaderQueueItem, BlockCounts>;
    using Items = BlockQueue::Items;

    void add(Item item);
    // Takes the first item off the queue and makes it current; null (and no current) when empty.
    Item getNextItem();
    // The item taken last.
    const Item& current() const noexcept { return current_; }
    // Whether items remain queued; the current one does not count.
    bool hasQueuedItems() const { return queue_.length() > 0; }
    // Whether a queued item of the item's view and level names a file other than the item's.
    bool blockHasOtherFiles(const BlockLoaderQueueItem& item) const;

    const BlockQueue::Ordered& queue() const { return queue_.queue(); }
    BlockQueue& blQueue() noexcept { return queue_; }
    const BlockQueue& blQueue() const noexcept { return queue_; }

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
    template <class Test>
    Items select(Test test) const;

    BlockQueue queue_;
    Item current_;
};

}  // namespace brx::corvid::games::components::loader
