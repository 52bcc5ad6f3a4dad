#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/SqliteStore.hpp"
#include "sim/host/Storage.hpp"

namespace sim::host {

// The host's store in one SQLite file (see platform::system::SqliteStore: every save synced before
// it returns; a foreign, damaged or read-only file is refused with a StorageError and left as it is).
class SqliteStorage : public Storage {
public:
    explicit SqliteStorage(const std::filesystem::path& file) : store_(file) {}

    std::string loadData(std::string_view bucket, std::string_view key) const override {
        return store_.loadData(bucket, key);
    }
    void saveData(std::string_view bucket, std::string_view key, std::string_view text) override {
        store_.saveData(bucket, key, text);
    }
    bool replaceData(std::string_view bucket, std::string_view key, std::string_view expected,
                     std::string_view text) override {
        return store_.replaceData(bucket, key, expected, text);
    }

private:
    platform::system::SqliteStore store_;
};

}  // namespace sim::host
