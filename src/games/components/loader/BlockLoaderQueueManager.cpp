#include "games/components/loader/BlockLoaderQueueManager.hpp"

#include <algorithm>
#include <utility>

namespace brx::corvid::games::components::loader {

void BlockLoaderQueueManager::add(Item item) {
    queue_.enqueue(std::move(item));
}

BlockLoaderQueueManager::Item BlockLoaderQueueManager::getNextItem() {
    current_ = queue_.dequeue();
    return current_;
}

BlockLoaderQueueManager::Items BlockLoaderQueueManager::select(
    const std::function<bool(const BlockLoaderQueueItem&)>& test) const {
    Items found;
    std::copy_if(queue().begin(), queue().end(), std::back_inserter(found),
                 [&test](const Item& item) { return test(*item); });
    return found;
}

bool BlockLoaderQueueManager::reprioritiseItemsByName(const std::vector<std::string>& names,
                                                      std::string_view level) {
    Items front;
    for (const auto& name : names) {
        const Items found = select(
            [&](const BlockLoaderQueueItem& item) { return item.name() == name && item.type() == level; });
        front.insert(front.end(), found.begin(), found.end());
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
    Items front;
    for (const auto& level : levels) {
        const auto found = std::find_if(queue().begin(), queue().end(),
                                        [&level](const Item& item) { return item->type() == level; });
        if (found != queue().end()) {
            front.push_back(*found);
        }
    }
    return queue_.reprioritiseByReference(front);
}

bool BlockLoaderQueueManager::reprioritiseItemsByIndex(const std::vector<int>& positions) {
    return queue_.reprioritiseByIndex(positions);
}

bool BlockLoaderQueueManager::reprioritiseItemsByReference(const Items& items) {
    return queue_.reprioritiseByReference(items);
}

void BlockLoaderQueueManager::dispose() {
    current_.reset();
    queue_.dispose();
}

}  // namespace brx::corvid::games::components::loader
