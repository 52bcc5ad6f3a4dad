/*
 * Draws the splash as a throwaway tree of vector shapes and text, then rasterises it once into a
 * bitmap, which is all the caller receives.
 */
#include "sim/launcher/SplashPicture.hpp"

#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/Rasteriser.hpp"
#include "sim/launcher/TextLabel.hpp"
#include "sim/player/RenderLayer.hpp"

namespace sim::launcher {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

std::shared_ptr<platform::display::TextField> line(const std::string& text, double size, std::uint32_t colour,
                                                   double y) {
    auto field = textLabel(text, "DejaVu Sans", size, colour, true);
    // The label has already sized itself to its text, so its width can be used: 400 wide lands at
    // x 120.
    field->setX((kWidth - field->width()) / 2);
    field->setY(y);
    return field;
}

}  // namespace

std::shared_ptr<platform::display::BitmapData> splashPicture() {
    auto scene = platform::display::Sprite::create();
    auto& drawing = scene->graphics();
    drawing.beginFill(0x0B3D2E);
    drawing.drawRoundRect(0, 0, kWidth, kHeight, 48);
    drawing.endFill();
    // The fill has ended, so this second shape is only an outline, inset 14 on each side.
    drawing.lineStyle(6, 0xC9A227);
    drawing.drawRoundRect(14, 14, kWidth - 28, kHeight - 28, 36);
    drawing.lineStyle();
    scene->addChild(line("Pocket Parlour", 54, 0xF3E3B0, 70));
    scene->addChild(line("casino tables", 26, 0xC9A227, 300));
    // An opaque black ground: it is what shows outside the rounded corners.
    auto picture = std::make_shared<platform::display::BitmapData>(kWidth, kHeight, false, 0xFF000000);
    platform::render::Rasteriser(player::RenderLayer::textPainter()).draw(*scene, *picture);
    return picture;
}

}  // namespace sim::launcher
