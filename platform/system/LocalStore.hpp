#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/system/SqliteStore.hpp"

namespace platform::system {

// One value of a local store: a Boolean, a number or a text.
using StoreValue = std::variant<bool, double, std::string>;

// The value's text form by the runtime's rules ("true", "1.5", the text itself).
std::string storeValueText(const StoreValue& value);

// The runtime's local key-value store, one per store name, kept in the stores folder of the user
// directory as "<name>.store" (an SQLite file). Values set are kept in memory until flush() writes
// them, each write synced; get() sees them at once.
//
// Opening refuses, with a StorageError, a name that is not 1 to 64 letters, digits, "_" or "-", a
// missing stores folder that cannot be made, and a file that is damaged, read-only or of another
// program; such a file is left untouched.
class LocalStore {
public:
    static constexpr std::size_t MAX_NAME = 64;

    static std::unique_ptr<LocalStore> getLocal(std::string_view name);
    LocalStore(const std::filesystem::path& folder, std::string_view name);

    const std::string& name() const noexcept { return name_; }

    std::optional<StoreValue> get(std::string_view key) const;
    void set(std::string_view key, StoreValue value);
    // Writes every value set since the last flush.
    void flush();

private:
    static std::filesystem::path fileOf(const std::filesystem::path& folder, std::string_view name);

    std::string name_;
    SqliteStore store_;
    std::map<std::string, StoreValue, std::less<>> pending_;
};

}  // namespace platform::system
