#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "games/base/SingletonSlot.hpp"
#include "games/components/chips/ChipArt.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Rectangle.hpp"

namespace brx::corvid::games::roulette::assets {

// The art several roulette parts share, prepared once at module-init from the module's own art: the
// chip bitmaps of the player's currency (which decide the table's chip sizes), the felt's base
// picture, the wheel's background cut to the screen, and the options page's art declared in the
// asset registry.
class AssetManager {
public:
    static constexpr std::string_view REFUSAL =
        "AssetManager is a singleton: use AssetManager::instance()";
    // The candidate chip values, minor units; each one with art is a chip of this table.
    static constexpr std::array<std::int32_t, 14> CANDIDATE_CHIPS = {
        100, 200, 500, 1000, 2000, 2500, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000};
    static constexpr std::string_view FELT_SYMBOL = "feltBase";
    static constexpr std::string_view WHEEL_SYMBOL = "wheelBase_bmp";
    static constexpr std::string_view OPTIONS_RESOURCE = "Options";
    static constexpr std::string_view OPTIONS_PACKAGE = "zerowheel_options";

    // Only instance() makes one.
    AssetManager();

    static AssetManager& instance();
    static bool exists() noexcept { return slot_.exists(); }

    // Builds everything in order and sets the chip sizes of BetConfig. Art without a single chip for
    // the currency is a std::runtime_error naming the currency; a missing felt or wheel symbol is the
    // art's error naming it.
    void init();

    // How the roulette names its chip art ("EUR_Chip_2500") and finds it among the module's classes.
    static components::chips::ChipArt::NameForm chipNames();

    // A copy of the pixels of one of the module's bitmap symbols; a symbol that is no bitmap is a
    // std::runtime_error naming it.
    static std::shared_ptr<platform::display::BitmapData> moduleBitmap(std::string_view symbol);
    // A new instance of one of the module's symbols.
    static std::shared_ptr<platform::display::DisplayObject> moduleSymbol(std::string_view symbol);

    // By chip value as staked (the art may show a multiplied face value).
    const components::chips::ChipImages& chipGraphics() const noexcept { return chipGraphics_; }
    // The size of every chip, at the origin.
    const platform::display::Rectangle& chipRect() const noexcept { return chipRect_; }
    const std::shared_ptr<platform::display::DisplayObject>& feltBackground() const noexcept {
        return feltBackground_;
    }
    const std::shared_ptr<platform::display::BitmapData>& wheelBackground() const noexcept {
        return wheelBackground_;
    }

    // Releases the chip bitmaps and the wheel background and drops the singleton.
    static void dispose() noexcept;

private:
    void loadChips();
    void loadWheel();
    static void registerOptionsArt();

    components::chips::ChipImages chipGraphics_;
    platform::display::Rectangle chipRect_{};
    std::shared_ptr<platform::display::DisplayObject> feltBackground_;
    std::shared_ptr<platform::display::BitmapData> wheelBackground_;

    static inline base::SingletonSlot<AssetManager> slot_{REFUSAL};
};

}  // namespace brx::corvid::games::roulette::assets
