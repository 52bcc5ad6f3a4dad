/*
 * Sorts a screen into density 160, 240, 320 or 480, trying rules on diagonal and pixel count
 * before plain dpi thresholds.
 */
#include "application/dpi/DPIOverride.hpp"

#include <cmath>

#include "platform/system/DeviceDescription.hpp"

namespace brx::corvid::application::dpi {

int DPIOverride::runtimeDPI() const {
    const auto& device = platform::system::DeviceDescription::current();
    if (device.os.find("Windows") != std::string::npos) {
        return RuntimeDPIProvider::runtimeDPI();
    }
    const double width = device.screenWidth;
    const double height = device.screenHeight;
    const double dpi = device.dpi;
    const double pixels = width * height;
    const double diagonal = std::sqrt(width * width + height * height) / dpi;
    // A 960 x 540 screen at 160 dpi has 518400 pixels and a diagonal of about 6.9, so it gets 240
    // where the thresholds below would give 160.
    if (diagonal > 4.3 && pixels > 510000 && pixels < 610000 && dpi < 240) {
        return 240;
    }
    if (diagonal > 6.9 && diagonal < 11 && pixels > 610000 && pixels < 1920000 && pixels != 1296000) {
        return 240;
    }
    if (diagonal > 9 && pixels > 2000000) {
        return 320;
    }
    if (dpi < 200) {
        return 160;
    }
    if (dpi <= 280) {
        return 240;
    }
    return dpi <= 360 ? 320 : 480;
}

}  // namespace brx::corvid::application::dpi
