/*
 * Keeps typed values in a store that holds only text. set() gathers values in memory, flush()
 * encodes and saves them one at a time, and get() looks in memory before it decodes the saved
 * text. Opening goes through fileOf(), which settles the name and the folder before the SQLite
 * file is touched.
 */
#include "platform/system/LocalStore.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/lang/Conversions.hpp"
#include "platform/system/Folders.hpp"
#include "platform/system/StorageError.hpp"

namespace platform::system {

namespace {

// The bucket every value of a store goes to: a store file holds one store.
constexpr std::string_view kBucket = "values";

// With "." and "/" left out, a name stays a single step inside the stores folder.
bool isStoreNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// A value keeps its kind on the way through the file: "b:", "n:" or "s:" in front.
std::string encode(const StoreValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "b:true" : "b:false";
    }
    if (const double* number = std::get_if<double>(&value)) {
        return "n:" + lang::numberToText(*number);
    }
    // Text is prefixed too, so the text "b:true" is saved as "s:b:true" and comes back as text,
    // not as a Boolean.
    return "s:" + std::get<std::string>(value);
}

std::optional<StoreValue> decode(std::string_view text) {
    // A key never saved loads as empty text and ends here as no value, while a saved empty text is
    // "s:" and passes.
    if (text.size() < 2 || text[1] != ':') {
        return std::nullopt;
    }
    const std::string_view body = text.substr(2);
    switch (text[0]) {
        case 'b': return StoreValue(body == "true");
        case 'n': return StoreValue(lang::toNumber(body));
        case 's': return StoreValue(std::string(body));
        default: return std::nullopt;
    }
}

}  // namespace

std::string storeValueText(const StoreValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return lang::booleanToText(*flag);
    }
    if (const double* number = std::get_if<double>(&value)) {
        return lang::numberToText(*number);
    }
    return std::get<std::string>(value);
}

std::unique_ptr<LocalStore> LocalStore::getLocal(std::string_view name) {
    return std::make_unique<LocalStore>(Folders::storesDirectory(), name);
}

std::filesystem::path LocalStore::fileOf(const std::filesystem::path& folder, std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME || !std::ranges::all_of(name, isStoreNameCharacter)) {
        throw StorageError("local store \"" + std::string(name) +
                           "\": a store name is 1 to 64 letters, digits, \"_\" or \"-\"");
    }
    if (folder.empty()) {
        throw StorageError("local store \"" + std::string(name) + "\": no user directory is set");
    }
    std::error_code error;
    // A folder that already exists is no error, so only a real failure is turned into a
    // StorageError.
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw StorageError("local store \"" + std::string(name) + "\": cannot make " + folder.string() + ": " +
                           error.message());
    }
    return folder / (std::string(name) + ".store");
}

LocalStore::LocalStore(const std::filesystem::path& folder, std::string_view name)
    : name_(name), store_(fileOf(folder, name)) {}

std::optional<StoreValue> LocalStore::get(std::string_view key) const {
    // An unflushed value hides the saved one: with 1 saved and 2 set since, this gives 2.
    if (const auto found = pending_.find(key); found != pending_.end()) {
        return found->second;
    }
    return decode(store_.loadData(kBucket, key));
}

void LocalStore::set(std::string_view key, StoreValue value) {
    // Setting a key again before the flush replaces its pending value, so only the last one is
    // written.
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void LocalStore::flush() {
    while (!pending_.empty()) {
        const auto first = pending_.begin();
        store_.saveData(kBucket, first->first, encode(first->second));
        // Dropped only once its save has returned: if saveData() throws, this value and those
        // after it in key order stay pending for the next flush.
        pending_.erase(first);
    }
}

}  // namespace platform::system
