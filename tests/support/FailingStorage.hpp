#pragma once

#include <stdexcept>
#include <string_view>

#include "sim/host/MemoryStorage.hpp"

namespace test_support {

// A store whose saves fail, as a full disc's or a read-only file's do, while `failing` is set.
class FailingStorage : public sim::host::MemoryStorage {
public:
    bool failing = false;

    void saveData(std::string_view bucket, std::string_view key, std::string_view text) override {
        fail();
        MemoryStorage::saveData(bucket, key, text);
    }
    bool replaceData(std::string_view bucket, std::string_view key, std::string_view expected,
                     std::string_view text) override {
        fail();
        return MemoryStorage::replaceData(bucket, key, expected, text);
    }

private:
    void fail() const {
        if (failing) {
            throw std::runtime_error("attempt to write a readonly database");
        }
    }
};

}  // namespace test_support
