/*
 * Copies each dialog's text out of the caller's views before queueing it, and drops the oldest
 * entry once the limit is passed.
 */
#include "sim/host/LocalDialogs.hpp"

#include <utility>

namespace sim::host {

LocalDialogs::LocalDialogs(HostLog& log) : log_(log) {}

void LocalDialogs::showSystemDialog(std::string_view text, std::string_view title,
                                    platform::host::ApiDeviceDialogButtons buttons) {
    log_.add("deviceDialogs.showSystemDialog title=" + std::string(title) + " text=" + std::string(text));
    dialogs_.push_back({std::string(title), std::string(text), buttons});
    if (dialogs_.size() > kKept) {
        dialogs_.pop_front();
    }
}

std::deque<LocalDialogs::Dialog> LocalDialogs::takeDialogs() noexcept {
    // The exchange leaves an empty queue behind, so a second take returns only dialogs shown since
    // the first.
    return std::exchange(dialogs_, {});
}

}  // namespace sim::host
