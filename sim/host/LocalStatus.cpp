/*
 * Holds the module's three status flags and turns status calls into events for the listeners. The
 * setters share one path that logs, stores and then raises through the guard before returning.
 * Leaving the game is different: exit only queues its notice, and the event is raised when the
 * queue runs it.
 */
#include "sim/host/LocalStatus.hpp"

#include <string>

#include "platform/host/ApiStatusEvent.hpp"
#include "platform/host/ModuleStatusEvent.hpp"
#include "platform/lang/Conversions.hpp"

namespace sim::host {

using platform::host::ApiStatusEvent;
using platform::host::ModuleStatusEvent;

LocalStatus::LocalStatus(HostLog& log, ModuleGuard& guard, DeliveryQueue& queue)
    : log_(log), guard_(guard), queue_(queue) {}

void LocalStatus::setInitialized(bool value) {
    setFlag(initialized_, value, "setInitialized", ModuleStatusEvent::INITIALIZED_UPDATED);
}

void LocalStatus::setCleanedUp(bool value) {
    setFlag(cleanedUp_, value, "setCleanedUp", ModuleStatusEvent::CLEANEDUP_UPDATED);
}

void LocalStatus::setBusy(bool value) {
    setFlag(busy_, value, "setBusy", ModuleStatusEvent::BUSY_UPDATED);
}

void LocalStatus::setFlag(bool& flag, bool value, std::string_view call, std::string_view answer) {
    const std::string fields = " value=" + platform::lang::booleanToText(value);
    log_.add("status." + std::string(call) + fields);
    // The flag is stored before the event goes out, so a listener reading it sees the new value.
    // Setting a flag to the value it already has raises the event again.
    flag = value;
    ModuleStatusEvent event(answer, value);
    guard_.raise(*this, "status", event, fields);
}

void LocalStatus::cancelExit() {
    log_.add("status.cancelExit");
}

void LocalStatus::exit() {
    log_.add("status.exit");
    // The queued action refers to this object, which must therefore still exist when the queue
    // runs it.
    queue_.push([this] { announceExit(); });
}

void LocalStatus::fatalError(std::string_view message) {
    log_.add("status.fatalError message=" + std::string(message));
}

void LocalStatus::announceExit() {
    ModuleStatusEvent event(ModuleStatusEvent::EXIT);
    guard_.raise(*this, "status", event);
}

void LocalStatus::announceSystemReady() {
    ApiStatusEvent event(ApiStatusEvent::SYSTEM_READY);
    guard_.raise(*this, "status", event);
}

void LocalStatus::announceSystemError() {
    ApiStatusEvent event(ApiStatusEvent::SYSTEM_ERROR);
    guard_.raise(*this, "status", event);
}

}  // namespace sim::host
