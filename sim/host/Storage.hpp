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
};

}  // namespace sim::host
