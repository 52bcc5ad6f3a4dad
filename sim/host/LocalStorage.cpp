/*
 * Logs each load and save, then passes it to the shared storage, whose result is returned
 * unchanged.
 */
#include "sim/host/LocalStorage.hpp"

#include <stdexcept>
#include <utility>

namespace sim::host {

LocalStorage::LocalStorage(HostLog& log, std::shared_ptr<Storage> storage)
    : log_(log), storage_(std::move(storage)) {
    // Refusing a null storage here lets the other methods use the pointer without a check.
    if (!storage_) {
        throw std::invalid_argument("the local host needs a storage");
    }
}

std::string LocalStorage::loadData(std::string_view bucket, std::string_view key) const {
    log_.add("storage.loadData bucket=" + std::string(bucket) + " key=" + std::string(key));
    return storage_->loadData(bucket, key);
}

void LocalStorage::saveData(std::string_view bucket, std::string_view key, std::string_view text) {
    // The whole saved text goes into the log, so large saves make large log entries.
    log_.add("storage.saveData bucket=" + std::string(bucket) + " key=" + std::string(key) +
             " text=" + std::string(text));
    storage_->saveData(bucket, key, text);
}

}  // namespace sim::host
