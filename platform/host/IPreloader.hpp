#pragma once

#include <string_view>

#include "platform/events/EventDispatcher.hpp"
#include "platform/host/PreloaderTextLabel.hpp"

namespace platform::host {

// The host's loading screen. Showing or hiding it raises PreloaderEvent VISIBILE here.
class IPreloader : public events::EventDispatcher {
public:
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    // 0 (transparent) to 1 (opaque).
    virtual double backgroundAlpha() const = 0;
    virtual void setBackgroundAlpha(double alpha) = 0;
    // Prepares the screen for that many files.
    virtual void create(int fileCount) = 0;
    virtual void setFileCount(int fileCount) = 0;
    virtual void setTextLabel(PreloaderTextLabel label, std::string_view text) = 0;
};

}  // namespace platform::host
