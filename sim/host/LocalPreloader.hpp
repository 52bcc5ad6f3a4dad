#pragma once

#include <string_view>

#include "platform/host/IPreloader.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/ModuleGuard.hpp"

namespace sim::host {

// The loading screen, kept as state only: nothing is drawn, every call is recorded.
class LocalPreloader : public platform::host::IPreloader {
public:
    LocalPreloader(HostLog& log, ModuleGuard& guard) : log_(log), guard_(guard) {}

    bool visible() const override { return visible_; }
    // Answered at once with PreloaderEvent VISIBILE, as a real host does.
    void setVisible(bool visible) override;
    double backgroundAlpha() const override { return backgroundAlpha_; }
    void setBackgroundAlpha(double alpha) override;
    void create(int fileCount) override;
    void setFileCount(int fileCount) override;
    void setTextLabel(platform::host::PreloaderTextLabel label, std::string_view text) override;

    int fileCount() const noexcept { return fileCount_; }

private:
    HostLog& log_;
    ModuleGuard& guard_;
    bool visible_ = false;
    double backgroundAlpha_ = 1.0;
    int fileCount_ = 0;
};

}  // namespace sim::host
