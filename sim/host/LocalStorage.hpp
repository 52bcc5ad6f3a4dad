#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/host/IStorage.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/Storage.hpp"

namespace sim::host {

// The module's view of the host's store: the calls are recorded, the texts kept by the Storage the
// host was set up with (in memory for tests, on disk for the player).
class LocalStorage : public platform::host::IStorage {
public:
    LocalStorage(HostLog& log, std::shared_ptr<Storage> storage);

    std::string loadData(std::string_view bucket, std::string_view key) const override;
    void saveData(std::string_view bucket, std::string_view key, std::string_view text) override;

private:
    HostLog& log_;
    std::shared_ptr<Storage> storage_;
};

}  // namespace sim::host
