#pragma once

#include <string>
#include <string_view>

namespace platform::host {

// Texts the host keeps for the module across runs, by bucket and key.
class IStorage {
public:
    virtual ~IStorage() = default;
    // Empty text when nothing is stored.
    virtual std::string loadData(std::string_view bucket, std::string_view key) const = 0;
    virtual void saveData(std::string_view bucket, std::string_view key, std::string_view text) = 0;
};

}  // namespace platform::host
