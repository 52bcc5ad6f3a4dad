#pragma once

#include <string>

namespace pocketforge::c2dm {

// Who made the device, as the runtime describes it; empty until the program says.
const std::string& deviceManufacturer();
void setDeviceManufacturer(std::string manufacturer);

}  // namespace pocketforge::c2dm
