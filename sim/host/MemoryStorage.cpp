/*
 * Keeps the texts in a map of buckets, each a map from key to text, and reads a missing bucket or
 * key as empty text without creating it. Saving makes the bucket when needed and replaces an
 * earlier text.
 */
#include "sim/host/MemoryStorage.hpp"

namespace sim::host {

std::string MemoryStorage::loadData(std::string_view bucket, std::string_view key) const {
    const auto found = buckets_.find(bucket);
    if (found == buckets_.end()) {
        return {};
    }
    const auto value = found->second.find(key);
    return value == found->second.end() ? std::string() : value->second;
}

void MemoryStorage::saveData(std::string_view bucket, std::string_view key, std::string_view text) {
    buckets_[std::string(bucket)].insert_or_assign(std::string(key), std::string(text));
}

bool MemoryStorage::replaceData(std::string_view bucket, std::string_view key, std::string_view expected,
                                std::string_view text) {
    // loadData gives empty text for a missing key, so an empty `expected` matches both nothing
    // stored and a stored empty text.
    if (loadData(bucket, key) != expected) {
        return false;
    }
    saveData(bucket, key, text);
    return true;
}

}  // namespace sim::host
