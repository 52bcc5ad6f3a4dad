#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sim/host/Storage.hpp"

namespace sim::host {

// A store that lives as long as the object: for tests and runs that must leave nothing behind.
class MemoryStorage : public Storage {
public:
    std::string loadData(std::string_view bucket, std::string_view key) const override;
    void saveData(std::string_view bucket, std::string_view key, std::string_view text) override;
    bool replaceData(std::string_view bucket, std::string_view key, std::string_view expected,
                     std::string_view text) override;

private:
    using Bucket = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Bucket, std::less<>> buckets_;
};

}  // namespace sim::host
