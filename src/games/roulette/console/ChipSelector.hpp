#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/components/chips/ChipImages.hpp"
#include "games/roulette/rendering/Sampler.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplacementMapFilter.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/lang/Connection.hpp"
#include "platform/tween/Tween.hpp"

namespace brx::corvid::games::roulette::console {

// The chip carousel: an endless strip of the table's chips the player drags sideways. Released while
// moving it glides on, slowing by 0.85 a frame; stopped, it snaps in 0.3 s to the nearest slot and
// dispatches ChipSelectorEvent CHANGE with that slot's chip. The window is drawn like a drum: a
// displacement map squeezes its sides and a fade overlay blends them into the background.
//
// Slot m x s (s = chip width + 12) selects the chip that stands second in the window there,
// c((m + 1) mod n); the last slot, where the strip wraps, selects c0, the table's smallest chip. A
// table with one chip shows it and reports it.
class ChipSelector : public platform::display::Sprite {
public:
    static constexpr int CHIP_SPACING = 12;

    ChipSelector(std::vector<std::int32_t> chipValues, components::chips::ChipImages chipImages,
                 const platform::display::Rectangle& chipRect, const platform::display::Rectangle& drawRect,
                 std::uint32_t backgroundColour);
    ~ChipSelector() override;
    // The carousel with its window shown; the way to make one.
    static std::shared_ptr<ChipSelector> create(std::vector<std::int32_t> chipValues,
                                                components::chips::ChipImages chipImages,
                                                const platform::display::Rectangle& chipRect,
                                                const platform::display::Rectangle& drawRect,
                                                std::uint32_t backgroundColour);

    std::int32_t selectedChip() const noexcept { return selectedChip_; }
    // Sets the value without moving the strip or dispatching.
    void setSelectedChip(std::int32_t value) noexcept { selectedChip_ = value; }
    void setEnabled(bool enabled);
    bool enabled() const noexcept { return enabled_; }

    // The slots: positions ascending, and the chip each selects.
    const std::vector<std::int32_t>& slotPositions() const noexcept { return slotPositions_; }
    const std::vector<std::int32_t>& slotValues() const noexcept { return slotValues_; }
    const rendering::Sampler& sampler() const { return *sampler_; }

    void dispose();

private:
    void buildStrip(const components::chips::ChipImages& images,
                    const platform::display::Rectangle& chipRect);
    void buildSlots();
    void buildMap();
    void buildOverlay();
    void firstPicture();
    void render();
    void drum(const platform::display::Rectangle& area);

    void onPress(platform::events::Event& event);
    void onRelease(platform::events::Event& event);
    void onStageRelease(platform::events::Event& event);
    void onFrame();
    void snap();
    void attachFrame();
    void detachFrame();

    std::vector<std::int32_t> chipValues_;
    int step_;
    platform::display::Rectangle drawRect_;
    platform::display::Rectangle windowRect_;
    std::uint32_t background_;
    std::shared_ptr<platform::display::BitmapData> strip_;
    std::vector<std::int32_t> slotPositions_;
    std::vector<std::int32_t> slotValues_;
    std::int32_t selectedChip_;
    std::unique_ptr<rendering::Sampler> sampler_;
    std::shared_ptr<platform::display::Bitmap> window_;
    std::shared_ptr<platform::display::BitmapData> displacementMap_;
    std::unique_ptr<platform::display::DisplacementMapFilter> filter_;
    std::shared_ptr<platform::display::BitmapData> overlay_;

    bool dragging_ = false;
    std::int32_t lastX_ = 0;
    std::int32_t velocity_ = 0;
    double moved_ = 0;
    bool enabled_ = false;

    std::shared_ptr<platform::tween::Tween> snapTween_;
    platform::lang::ConnectionList input_;
    platform::lang::Connection stageRelease_;
    platform::lang::Connection frame_;
    platform::lang::Connection snapping_;
};

}  // namespace brx::corvid::games::roulette::console
