#pragma once

namespace platform::ui {

// Gives the application framework the device's density class (160, 240, 320 or 480), by which it
// scales an application authored for another class. The base classifies the density the device
// reports: below 200 is 160, below 280 is 240, below 400 is 320, else 480.
class RuntimeDPIProvider {
public:
    virtual ~RuntimeDPIProvider() = default;
    virtual int runtimeDPI() const;

    static int classify(double dpi) noexcept;
};

}  // namespace platform::ui
