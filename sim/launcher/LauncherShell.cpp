/*
 * Runs the launcher application on a stage of its own and drives it from outside: frames advance
 * the shared process clock, taps go through the injector to the router, and render draws the stage
 * into a picture. start must come before the frames that are to show the application. Frames and
 * taps run inside the application's guard.
 */
#include "sim/launcher/LauncherShell.hpp"

#include "platform/render/PngWriter.hpp"
#include "platform/time/Clock.hpp"
#include "sim/launcher/ShownNodes.hpp"
#include "sim/launcher/SplashPicture.hpp"

namespace sim::launcher {

using platform::time::Clock;

LauncherShell::LauncherShell(brx::corvid::theorbitlounge::Options options)
    : stage_(platform::display::Stage::create(Clock::instance())),
      router_(*stage_),
      injector_(router_),
      renderer_(player::RenderLayer::textPainter()) {
    // Drawn once the render layer is in, so that its text shows.
    if (!options.splashPicture) {
        options.splashPicture = splashPicture();
    }
    application_ = std::make_shared<brx::corvid::theorbitlounge>(std::move(options));
    stage_->setStageSize(STAGE_WIDTH, STAGE_HEIGHT);
    stage_->setFullScreenSize(STAGE_WIDTH, STAGE_HEIGHT);
    stage_->setFrameRate(30);
}

LauncherShell::~LauncherShell() = default;

void LauncherShell::start() {
    application_->start(stage_);
}

void LauncherShell::frame() {
    // One frame's worth of milliseconds: at 30 frames a second the clock moves by about 33.3.
    application_->guard([] { Clock::instance().advance(1000.0 / Clock::instance().frameRate()); });
}

void LauncherShell::run(double ms) {
    const double until = Clock::instance().preciseNow() + ms;
    // Only whole frames are run, so the time is rounded up: at 30 frames a second, run(50) takes
    // two frames, about 66.7 ms.
    while (Clock::instance().preciseNow() < until) {
        frame();
    }
}

bool LauncherShell::shown(std::string_view name) {
    return ShownNodes::middle(*stage_, name).has_value();
}

bool LauncherShell::tap(std::string_view name) {
    const auto at = ShownNodes::middle(*stage_, name);
    if (!at) {
        return false;
    }
    // The tap lands on the middle of the named node as it is placed now.
    application_->guard([&] { injector_.tap(*at); });
    return true;
}

const platform::display::BitmapData& LauncherShell::render(std::vector<platform::display::Rectangle>* changed) {
    const auto& regions = renderer_.renderStage(*stage_, BACKGROUND);
    if (changed != nullptr) {
        *changed = regions;
    }
    return renderer_.frame();
}

void LauncherShell::saveScreenshot(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    platform::render::PngWriter::write(render(), file);
}

}  // namespace sim::launcher
