#pragma once

#include <optional>

#include "platform/host/ICasinoSettings.hpp"
#include "sim/host/HostLog.hpp"

namespace sim::host {

// The casino's settings on the local host: the information given, or none. Reads are logged
// ("casinoSettings.information").
class LocalCasinoSettings : public platform::host::ICasinoSettings {
public:
    explicit LocalCasinoSettings(HostLog& log, std::optional<Information> information = std::nullopt);

    const Information* information() const override;

    // None drops it.
    void setInformation(std::optional<Information> information);

private:
    HostLog& log_;
    std::optional<Information> information_;
};

}  // namespace sim::host
