#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/StageRenderer.hpp"
#include "sim/player/RenderLayer.hpp"
#include "theorbitlounge.hpp"

namespace sim::launcher {

// The desktop around the launcher: its stage at 1280 x 800 on the process's clock, the render
// layer, the input router, and the launcher application started on the stage. Each frame runs
// through the application's guard, so that what escapes reaches its uncaught-error handler.
class LauncherShell {
public:
    static constexpr int STAGE_WIDTH = 1280;
    static constexpr int STAGE_HEIGHT = 800;
    static constexpr std::uint32_t BACKGROUND = 0x000000;

    // The desktop package's splash picture when the options give none.
    explicit LauncherShell(brx::corvid::theorbitlounge::Options options);
    ~LauncherShell();

    // Puts the application up: the splash shows before the start-up steps run.
    void start();
    // One frame of the clock.
    void frame();
    // Frames for `ms` of the clock.
    void run(double ms);
    // Taps the shown node of that name; false when none is shown.
    bool tap(std::string_view name);
    bool shown(std::string_view name);

    platform::display::Stage& stage() noexcept { return *stage_; }
    platform::display::InputRouter& input() noexcept { return router_; }
    brx::corvid::theorbitlounge& application() noexcept { return *application_; }
    // The frame as the window would show it, only what changed redrawn.
    const platform::display::BitmapData& render(std::vector<platform::display::Rectangle>* changed = nullptr);
    void saveScreenshot(const std::filesystem::path& file);

private:
    player::RenderLayer renderLayer_;
    std::shared_ptr<platform::display::Stage> stage_;
    platform::display::InputRouter router_;
    platform::display::InputInjector injector_;
    platform::render::StageRenderer renderer_;
    std::shared_ptr<brx::corvid::theorbitlounge> application_;
};

}  // namespace sim::launcher
