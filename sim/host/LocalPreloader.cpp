/*
 * Records loading-screen calls in the log and keeps the latest visibility, alpha and file count
 * for the getters. Only a visibility change raises an event; the other setters just log and store,
 * or log alone.
 */
#include "sim/host/LocalPreloader.hpp"

#include <string>

#include "platform/host/PreloaderEvent.hpp"
#include "platform/lang/Conversions.hpp"

namespace sim::host {

using platform::lang::booleanToText;
using platform::lang::numberToText;

void LocalPreloader::setVisible(bool visible) {
    const std::string fields = " visible=" + booleanToText(visible);
    log_.add("preloader.setVisible" + fields);
    // Stored before the event is raised, so a handler that reads visible() sees the new value.
    // Setting the same value again still raises the event.
    visible_ = visible;
    platform::host::PreloaderEvent event(platform::host::PreloaderEvent::VISIBILE, visible);
    guard_.raise(*this, "preloader", event, fields);
}

void LocalPreloader::setBackgroundAlpha(double alpha) {
    log_.add("preloader.setBackgroundAlpha alpha=" + numberToText(alpha));
    backgroundAlpha_ = alpha;
}

void LocalPreloader::create(int fileCount) {
    log_.add("preloader.create fileCount=" + std::to_string(fileCount));
    fileCount_ = fileCount;
}

void LocalPreloader::setFileCount(int fileCount) {
    log_.add("preloader.setFileCount fileCount=" + std::to_string(fileCount));
    // Overwrites the same count that create() sets; the last call wins.
    fileCount_ = fileCount;
}

void LocalPreloader::setTextLabel(platform::host::PreloaderTextLabel label, std::string_view text) {
    const char* name = label == platform::host::PreloaderTextLabel::LOADING ? "LOADING" : "?";
    // The label text goes to the log only and cannot be read back.
    log_.add("preloader.setTextLabel label=" + std::string(name) + " text=" + std::string(text));
}

}  // namespace sim::host
