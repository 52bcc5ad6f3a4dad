/*
 * Keeps one process-wide string in a function-local static, built on first use.
 */
#include "c2dm/Manufacturer.hpp"

#include <utility>

namespace pocketforge::c2dm {

namespace {
std::string& manufacturer() {
    static std::string value;
    return value;
}
}  // namespace

const std::string& deviceManufacturer() {
    // This refers to the static itself, so a later setDeviceManufacturer() changes what earlier
    // callers see.
    return manufacturer();
}

void setDeviceManufacturer(std::string value) {
    manufacturer() = std::move(value);
}

}  // namespace pocketforge::c2dm
