/*
 * Starts an Application on a stage with its own clock and checks the order of start-up, scaling by
 * density, the route of uncaught errors and the way exit ends a run. A recording subclass writes
 * the start-up steps to a log owned by the fixture, so a test compares the whole sequence. The end
 * hook and the current device description are static state shared by the process, so they are put
 * back after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Stage.hpp"
#include "platform/lang/Error.hpp"
#include "platform/system/DeviceDescription.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Application.hpp"

namespace platform::ui {
namespace {

// Records what happened in order: children made, the initialisation event, uncaught errors.
class RecordingApplication : public Application {
public:
    // The listener is added in the constructor because start already sends the event. 240 is the
    // density the layout is authored in, the divisor of the scales below.
    explicit RecordingApplication(std::vector<std::string>& log) : Application(Settings{240}), log_(log) {
        addEventListener(INITIALIZE, [this](events::Event&) { log_.push_back("initialize"); });
    }

protected:
    // Lets the base do its part first, then asks whether the content group has a parent by now, so
    // the text logged depends on the order.
    void createChildren() override {
        Application::createChildren();
        log_.push_back(contentGroup()->parent() ? "children after the content group" : "children first");
    }

private:
    std::vector<std::string>& log_;
};

// Replaces the density worked out from the device by a fixed one, so the expected scale does not
// depend on global state.
class FixedDensity : public RuntimeDPIProvider {
public:
    explicit FixedDensity(int dpi) : dpi_(dpi) {}
    int runtimeDPI() const override { return dpi_; }

private:
    int dpi_;
};

class ApplicationTest : public ::testing::Test {
protected:
    // A hook set by a test captures that test's local variables by reference, so it must not
    // outlive the test.
    void TearDown() override { Application::setEndHook(nullptr); }

    // Declared before the stage, which is created from it, so that it is built first and destroyed
    // last.
    time::Clock clock_;
    std::shared_ptr<display::Stage> stage_ = display::Stage::create(clock_);
    std::vector<std::string> log_;
};

TEST_F(ApplicationTest, ChildrenAreMadeBeforeTheInitialisationEvent) {
    const auto application = std::make_shared<RecordingApplication>(log_);
    application->setRuntimeDPIProvider(std::make_shared<FixedDensity>(320));
    stage_->setStageSize(1280, 800);
    application->start(stage_);
    EXPECT_EQ(log_, (std::vector<std::string>{"children after the content group", "initialize"}));
    EXPECT_EQ(application->parent(), stage_);
    // A 320 device and a 240 layout give a scale of 4/3, so a stage 1280 wide leaves 960 units for
    // the content. After the resize, 640 leaves 480.
    EXPECT_DOUBLE_EQ(application->scaleX(), 320.0 / 240);
    EXPECT_DOUBLE_EQ(application->contentGroup()->layoutWidth(), 1280 / (320.0 / 240))
        << "the layout is in the authored density's units";
    stage_->setStageSize(640, 400);
    EXPECT_DOUBLE_EQ(application->contentGroup()->layoutWidth(), 640 / (320.0 / 240));
}

TEST_F(ApplicationTest, TheBaseDensityProviderClassifiesTheDevicesDensity) {
    const struct {
        double dpi;
        int density;
    } cases[] = {{120, 160}, {199.9, 160}, {200, 240}, {279, 240}, {280, 320}, {399, 320}, {400, 480}, {640, 480}};
    // The cases stand on both sides of each threshold: 200, 280 and 400 open a new class, and
    // 199.9, 279 and 399 still belong to the one below. The lowest class also takes 120 and the
    // highest takes 640.
    for (const auto& c : cases) {
        system::DeviceDescription device;
        device.dpi = c.dpi;
        system::DeviceDescription::setCurrent(device);
        EXPECT_EQ(RuntimeDPIProvider().runtimeDPI(), c.density) << c.dpi;
    }
    // Restores a default description, as the last case would otherwise stay current for later
    // tests.
    system::DeviceDescription::setCurrent({});
}

TEST_F(ApplicationTest, AnUncaughtErrorReachesItsListenersWhichMayMarkItHandled) {
    const auto application = std::make_shared<RecordingApplication>(log_);
    std::vector<std::string> seen;
    application->uncaughtErrorEvents().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, [&](events::Event& event) {
        const auto& uncaught = event.as<UncaughtErrorEvent>();
        // The event carries an exception pointer, so the error has to be thrown again to get at
        // its type and fields.
        try {
            std::rethrow_exception(uncaught.error());
        } catch (const lang::Error& error) {
            seen.push_back(std::to_string(error.errorID()) + " " + error.name() + " " + error.what());
        }
        event.preventDefault();
    });
    application->guard([] { throw lang::Error("broken", 1009, "TypeError"); });
    application->addEventListener("RESTART", [](events::Event&) { throw lang::Error("in a listener", 2, "Error"); });
    events::Event restart("RESTART");
    // Here the error starts inside a listener, one level further down, and must reach the same
    // handler as one thrown directly under the guard.
    application->guard([&] { application->dispatchEvent(restart); });
    EXPECT_EQ(seen, (std::vector<std::string>{"1009 TypeError broken", "2 Error in a listener"}));
}

TEST_F(ApplicationTest, ExitCallsTheEndHookAndNothingAfterItRuns) {
    std::vector<int> ended;
    Application::setEndHook([&](int status) { ended.push_back(status); });
    const auto application = std::make_shared<RecordingApplication>(log_);
    bool after = false;
    // Exit calls the hook with the status and then throws ApplicationEnded, which unwinds the
    // caller so that `after` stays false. The guard must let this one exception through instead of
    // reporting it as an uncaught error.
    EXPECT_THROW(application->guard([&] {
        application->exit(3);
        after = true;
    }),
                 ApplicationEnded)
        << "the end passes through the guard";
    EXPECT_FALSE(after);
    EXPECT_TRUE(application->ended());
    EXPECT_EQ(ended, std::vector<int>{3});
}

}  // namespace
}  // namespace platform::ui
