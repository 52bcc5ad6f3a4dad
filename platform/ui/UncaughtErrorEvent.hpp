#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace platform::ui {

// An error event: a failure reported as an event rather than raised (a load that failed), with the
// runtime's error id and a text.
class ErrorEvent : public events::Event {
public:
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view IO_ERROR = "ioError";

    ErrorEvent(std::string_view type, std::string text, int errorID = 0)
        : Event(type), text_(std::move(text)), errorID_(errorID) {}

    const std::string& text() const noexcept { return text_; }
    int errorID() const noexcept { return errorID_; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<ErrorEvent>(type(), text_, errorID_); }
    // [ErrorEvent type="ioError" bubbles=false cancelable=false eventPhase=2 text="..." errorID=0]
    std::string toString() const override;

private:
    std::string text_;
    int errorID_;
};

// What reached the application uncaught: an error raised (`error`, any exception) or an error event
// that nobody handled (`errorEvent`). preventDefault() marks it handled.
class UncaughtErrorEvent : public events::Event {
public:
    static constexpr std::string_view UNCAUGHT_ERROR = "uncaughtError";

    explicit UncaughtErrorEvent(std::exception_ptr error)
        : Event(UNCAUGHT_ERROR, false, true), error_(std::move(error)) {}
    explicit UncaughtErrorEvent(std::shared_ptr<const ErrorEvent> errorEvent)
        : Event(UNCAUGHT_ERROR, false, true), errorEvent_(std::move(errorEvent)) {}

    const std::exception_ptr& error() const noexcept { return error_; }
    const std::shared_ptr<const ErrorEvent>& errorEvent() const noexcept { return errorEvent_; }

    std::unique_ptr<Event> clone() const override;

private:
    std::exception_ptr error_;
    std::shared_ptr<const ErrorEvent> errorEvent_;
};

}  // namespace platform::ui
