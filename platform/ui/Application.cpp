#include "platform/ui/Application.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/lang/Error.hpp"
#include "platform/log/Logger.hpp"

namespace platform::ui {

namespace {

// At once: no static of a loaded package may run its destructor on the way out.
void endProcess(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

Application*& topLevelSlot() {
    static Application* application = nullptr;
    return application;
}

Application::EndHook& endHook() {
    static Application::EndHook hook = endProcess;
    return hook;
}

std::string describe(const UncaughtErrorEvent& event) {
    if (event.errorEvent()) {
        return event.errorEvent()->toString();
    }
    try {
        std::rethrow_exception(event.error());
    } catch (const lang::Error& error) {
        return error.name() + " #" + std::to_string(error.errorID()) + ": " + error.what();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "a value that is not an error";
    }
}

}  // namespace

Application::Application(Settings settings)
    : settings_(std::move(settings)), contentGroup_(Group::create()), dpiProvider_(std::make_shared<RuntimeDPIProvider>()) {
    contentGroup_->setPercentWidth(100);
    contentGroup_->setPercentHeight(100);
}

Application::~Application() {
    if (topLevelSlot() == this) {
        topLevelSlot() = nullptr;
    }
    if (const auto stage = stage_.lock()) {
        stage->removeEventListeners(this);
    }
}

void Application::setRuntimeDPIProvider(std::shared_ptr<RuntimeDPIProvider> provider) {
    dpiProvider_ = provider ? std::move(provider) : std::make_shared<RuntimeDPIProvider>();
}

double Application::applicationScale() const {
    return static_cast<double>(dpiProvider_->runtimeDPI()) / settings_.applicationDPI;
}

void Application::createChildren() {
    addChild(contentGroup_);
}

void Application::start(const std::shared_ptr<display::Stage>& stage) {
    topLevelSlot() = this;
    stage_ = stage;
    stage->addChild(std::static_pointer_cast<Application>(shared_from_this()));
    stage->addEventListener(events::Event::RESIZE, this, &Application::onStageResize);
    guard([this] {
        fitToStage();
        events::Event initialized(INITIALIZE);
        dispatchEvent(initialized);
    });
}

void Application::fitToStage() {
    const auto stage = stage_.lock();
    if (!stage) {
        return;
    }
    const double scale = applicationScale();
    setScaleX(scale);
    setScaleY(scale);
    layout(stage->stageWidth() / scale, stage->stageHeight() / scale);
}

void Application::onStageResize(events::Event&) {
    guard([this] { fitToStage(); });
}

void Application::guard(const std::function<void()>& work) {
    try {
        work();
    } catch (const ApplicationEnded&) {
        throw;
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

void Application::reportUncaught(std::exception_ptr error) {
    UncaughtErrorEvent event(std::move(error));
    deliver(event);
}

void Application::reportUncaught(std::shared_ptr<const ErrorEvent> errorEvent) {
    UncaughtErrorEvent event(std::move(errorEvent));
    deliver(event);
}

void Application::deliver(UncaughtErrorEvent& event) {
    if (uncaughtErrors_.dispatchEvent(event)) {
        log::Logger("application").error("uncaught: {0}", {describe(event)});
    }
}

void Application::exit(int status) {
    ended_ = true;
    endHook()(status);
    throw ApplicationEnded(status);
}

Application* Application::topLevel() noexcept {
    return topLevelSlot();
}

void Application::setEndHook(EndHook hook) {
    endHook() = hook ? std::move(hook) : EndHook(endProcess);
}

}  // namespace platform::ui
