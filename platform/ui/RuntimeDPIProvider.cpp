#include "platform/ui/RuntimeDPIProvider.hpp"

#include "platform/system/DeviceDescription.hpp"

namespace platform::ui {

int RuntimeDPIProvider::runtimeDPI() const {
    return classify(system::DeviceDescription::current().dpi);
}

int RuntimeDPIProvider::classify(double dpi) noexcept {
    if (dpi < 200) {
        return 160;
    }
    if (dpi < 280) {
        return 240;
    }
    return dpi < 400 ? 320 : 480;
}

}  // namespace platform::ui
