#pragma once

#include <string>

namespace platform::system {

// What the runtime tells of the device: its operating system, maker and screen. The program sets it
// at start (tests set a fake one); until then it describes a 800 x 480 screen at 240 dpi on "Linux".
struct DeviceDescription {
    // The operating system as text, e.g. "Linux 6.1.0".
    std::string os = "Linux";
    std::string manufacturer = "Desktop";
    int screenWidth = 800;
    int screenHeight = 480;
    // Pixels per inch.
    double dpi = 240;

    static const DeviceDescription& current();
    static void setCurrent(DeviceDescription device);
};

}  // namespace platform::system
