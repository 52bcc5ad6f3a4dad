/*
 * Keeps an optional block of casino information and lends out a pointer into its own storage, so
 * callers must not hold that pointer across a later setInformation.
 */
#include "sim/host/LocalCasinoSettings.hpp"

#include <utility>

namespace sim::host {

LocalCasinoSettings::LocalCasinoSettings(HostLog& log, std::optional<Information> information)
    : log_(log), information_(std::move(information)) {}

const LocalCasinoSettings::Information* LocalCasinoSettings::information() const {
    log_.add("casinoSettings.information");
    return information_ ? &*information_ : nullptr;
}

void LocalCasinoSettings::setInformation(std::optional<Information> information) {
    information_ = std::move(information);
}

}  // namespace sim::host
