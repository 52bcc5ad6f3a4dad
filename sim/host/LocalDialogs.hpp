#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/host/IDeviceDialogs.hpp"
#include "sim/host/HostLog.hpp"

namespace sim::host {

// The device's dialogs on the local host: each is logged ("deviceDialogs.showSystemDialog
// title=Offline text=No connection") and kept, the last `kKept` of them, for the player to show.
class LocalDialogs : public platform::host::IDeviceDialogs {
public:
    struct Dialog {
        std::string title;
        std::string text;
        platform::host::ApiDeviceDialogButtons buttons = platform::host::ApiDeviceDialogButtons::OK;

        friend bool operator==(const Dialog&, const Dialog&) = default;
    };

    // Enough for the player to show what a burst of errors said; a module in a loop cannot grow it.
    static constexpr std::size_t kKept = 16;

    explicit LocalDialogs(HostLog& log);

    void showSystemDialog(std::string_view text, std::string_view title,
                          platform::host::ApiDeviceDialogButtons buttons) override;

    // Oldest first.
    const std::deque<Dialog>& dialogs() const noexcept { return dialogs_; }
    // The kept dialogs, which are then forgotten: what the player has not shown yet.
    std::deque<Dialog> takeDialogs() noexcept;

private:
    HostLog& log_;
    std::deque<Dialog> dialogs_;
};

}  // namespace sim::host
