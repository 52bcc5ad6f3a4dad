#include "platform/ui/BusyIndicator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Stage.hpp"

namespace platform::ui {

BusyIndicator::BusyIndicator() {
    addEventListener(events::Event::ENTER_FRAME, this, &BusyIndicator::onFrame);
}

BusyIndicator::~BusyIndicator() {
    removeEventListeners(this);
}

void BusyIndicator::setSymbolColor(std::uint32_t colour) {
    symbolColor_ = colour;
    draw();
}

void BusyIndicator::updateDisplayList(double width, double height) {
    UIComponent::updateDisplayList(width, height);
    draw();
}

// Turns only while shown: off the stage it keeps its place.
void BusyIndicator::onFrame(events::Event&) {
    const auto onStage = stage();
    if (!onStage) {
        return;
    }
    const auto steps = static_cast<std::int64_t>(static_cast<double>(onStage->clock().now()) / STEP_MS);
    const int phase = static_cast<int>(steps % SPOKES);
    if (phase != phase_) {
        phase_ = phase;
        draw();
    }
}

void BusyIndicator::draw() {
    const double side = std::min(layoutWidth(), layoutHeight());
    auto& drawing = graphics();
    drawing.clear();
    if (side <= 0) {
        return;
    }
    const double centreX = layoutWidth() / 2;
    const double centreY = layoutHeight() / 2;
    const double outer = side / 2;
    const double inner = outer * 0.45;
    for (int spoke = 0; spoke < SPOKES; ++spoke) {
        // The brightest spoke leads; those behind it fade.
        const int behind = (phase_ - spoke + SPOKES) % SPOKES;
        const double alpha = 1.0 - 0.8 * behind / (SPOKES - 1);
        const double angle = spoke * 2 * std::numbers::pi / SPOKES - std::numbers::pi / 2;
        drawing.lineStyle(side / 10, symbolColor_, alpha);
        drawing.moveTo(centreX + inner * std::cos(angle), centreY + inner * std::sin(angle));
        drawing.lineTo(centreX + (outer - side / 20) * std::cos(angle), centreY + (outer - side / 20) * std::sin(angle));
    }
    drawing.lineStyle();
}

}  // namespace platform::ui
