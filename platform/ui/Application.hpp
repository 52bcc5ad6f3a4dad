#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/display/Stage.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/ui/Group.hpp"
#include "platform/ui/RuntimeDPIProvider.hpp"
#include "platform/ui/UncaughtErrorEvent.hpp"

namespace platform::ui {

// Thrown by Application::exit() when the end hook returns (as a test's hook does), so that nothing
// after the end runs.
class ApplicationEnded : public std::runtime_error {
public:
    explicit ApplicationEnded(int status)
        : std::runtime_error("the application ended with status " + std::to_string(status)), status_(status) {}
    int status() const noexcept { return status_; }

private:
    int status_;
};

// The application object: the root component of an application, on the stage. It holds the content
// group, scales itself by the density class of its density provider divided by the density its
// layout is authored for, and tells of its start and of the errors nobody caught.
//
// start() adds the application to the stage, builds its children (createChildren(): the content
// group first, then what a subclass adds), lays it out and then dispatches INITIALIZE on itself.
// Any event may be dispatched on the application by whoever holds it (the launcher's "RESTART").
//
// Uncaught errors: the loop runs every turn's work through guard(), and the application reports
// what escapes as an UncaughtErrorEvent on uncaughtErrorEvents(); one that no listener marks
// handled (preventDefault) is written to the log at error level and the application goes on.
class Application : public Group {
public:
    static constexpr std::string_view INITIALIZE = "initialize";

    // What an application fixes at construction.
    struct Settings {
        // The density the layout is authored for.
        int applicationDPI = 160;
        // How the framework's own start-up splash is scaled ("none": unscaled) and its least time.
        std::string splashScreenScaleMode = "none";
        int splashScreenMinimumDisplayTime = 0;
        bool resizeForSoftKeyboard = false;
    };

    // Ends the process with a status; must not return (a test's hook may, and exit() then throws
    // ApplicationEnded). The default flushes the log and ends the process at once.
    using EndHook = std::function<void(int status)>;

    explicit Application(Settings settings);
    ~Application() override;

    const Settings& settings() const noexcept { return settings_; }
    const std::shared_ptr<Group>& contentGroup() const noexcept { return contentGroup_; }

    void setRuntimeDPIProvider(std::shared_ptr<RuntimeDPIProvider> provider);
    // The provider's density class divided by the authored density.
    double applicationScale() const;

    events::EventDispatcher& uncaughtErrorEvents() noexcept { return uncaughtErrors_; }

    void start(const std::shared_ptr<display::Stage>& stage);
    // Lays the application out again at the stage's size.
    void fitToStage();

    // Runs work, reporting what it throws as uncaught (ApplicationEnded passes through).
    void guard(const std::function<void()>& work);
    void reportUncaught(std::exception_ptr error);
    void reportUncaught(std::shared_ptr<const ErrorEvent> errorEvent);

    [[noreturn]] void exit(int status);
    bool ended() const noexcept { return ended_; }

    static void setEndHook(EndHook hook);
    // The application that started last and is alive: how code loaded beneath it reaches it.
    static Application* topLevel() noexcept;

protected:
    void createChildren() override;

private:
    void onStageResize(events::Event& event);
    void deliver(UncaughtErrorEvent& event);

    Settings settings_;
    std::shared_ptr<Group> contentGroup_;
    std::shared_ptr<RuntimeDPIProvider> dpiProvider_;
    std::weak_ptr<display::Stage> stage_;
    events::EventDispatcher uncaughtErrors_;
    bool ended_ = false;
};

}  // namespace platform::ui
