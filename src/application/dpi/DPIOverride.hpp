#pragma once

#include "platform/ui/RuntimeDPIProvider.hpp"

namespace brx::corvid::application::dpi {

// The launcher's density provider: it classifies the handset's screen by its size as well as its
// density, so that tablets and small high-density phones get the layout that suits them. On an
// operating system that calls itself "Windows" the framework's own classification stands.
class DPIOverride : public platform::ui::RuntimeDPIProvider {
public:
    // Computed afresh at every read from the device's description.
    int runtimeDPI() const override;
};

}  // namespace brx::corvid::application::dpi
