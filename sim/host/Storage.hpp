#pragma once

#include <string>
#include <string_view>

namespace sim::host {

// The host's persistent key/value store: text values in buckets.
class Storage {
public:
    virtual ~Storage() = default;

    // Empty text when nothing is stored.
    virtual std::string loadData(std::string_view bucket, std::string_view key) const = 0;
    virtual void saveData(std::string_view bucket, std::string_view key, std::string_view text) = 0;
    // Saves `text` only while the stored value is still `expected` (empty: nothing stored) and says
    // whether it did: one step, also against other processes on the same store, so that a writer
    // never overwrites a value it did not read.
    virtual bool replaceData(std::string_view bucket, std::string_view key, std::string_view expected,
                             std::string_view text) = 0;
};

}  // namespace sim::host
