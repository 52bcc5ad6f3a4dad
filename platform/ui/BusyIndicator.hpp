#pragma once

#include <cstdint>
#include <memory>

#include "platform/events/Event.hpp"
#include "platform/ui/UIComponent.hpp"

namespace platform::ui {

// The spinning busy indicator: twelve spokes in the symbol colour, the brightest moving one place
// clockwise every STEP_MS of the clock while the indicator is on a stage. It measures as its size.
class BusyIndicator : public UIComponent {
public:
    static constexpr int SPOKES = 12;
    static constexpr double STEP_MS = 80;

    BusyIndicator();
    ~BusyIndicator() override;
    static std::shared_ptr<BusyIndicator> create() { return std::make_shared<BusyIndicator>(); }

    std::uint32_t symbolColor() const noexcept { return symbolColor_; }
    void setSymbolColor(std::uint32_t colour);
    // The spoke that is brightest now, 0 at the top.
    int phase() const noexcept { return phase_; }

    double measuredWidth() const override { return 40; }
    double measuredHeight() const override { return 40; }

protected:
    void updateDisplayList(double width, double height) override;

private:
    void onFrame(events::Event& event);
    void draw();

    std::uint32_t symbolColor_ = 0x000000;
    int phase_ = 0;
};

}  // namespace platform::ui
