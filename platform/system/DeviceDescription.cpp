/*
 * Keeps the process's one device description in a function-local static, built from the struct's
 * defaults on first use and overwritten in place by setCurrent().
 */
#include "platform/system/DeviceDescription.hpp"

#include <utility>

namespace platform::system {

namespace {

DeviceDescription& currentSlot() {
    static DeviceDescription device;
    return device;
}

}  // namespace

const DeviceDescription& DeviceDescription::current() {
    return currentSlot();
}

void DeviceDescription::setCurrent(DeviceDescription device) {
    currentSlot() = std::move(device);
}

}  // namespace platform::system
