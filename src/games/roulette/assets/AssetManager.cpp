/*
 * Turns the module's art symbols into the pictures that the roulette parts share, and decides from
 * that art which chip values the table offers. init() runs the steps in order: chips, felt, wheel,
 * options. The chip step also passes the values it found to BetConfig, so init() has to run before
 * code that reads the chip sizes, such as ChipController's set-up. Bitmaps are private copies held
 * by the singleton until dispose() releases them.
 */
#include "games/roulette/assets/AssetManager.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/constants/Constants.hpp"
#include "platform/display/Bitmap.hpp"

namespace brx::corvid::games::roulette::assets {

using framework::CorvidReference;
using platform::display::Bitmap;
using platform::display::BitmapData;

namespace {

platform::host::IApplicationDomain& moduleArt() {
    return CorvidReference::corvid().server().applicationDomain();
}

// The symbol is instantiated just to reach its pixels, and the instance is dropped on return. A
// symbol of another type and a Bitmap without pixel data fail alike.
std::shared_ptr<BitmapData> bitmapOf(std::string_view symbol) {
    const auto node = std::dynamic_pointer_cast<Bitmap>(AssetManager::moduleSymbol(symbol));
    if (!node || !node->bitmapData()) {
        throw std::runtime_error("ERROR: The roulette's art symbol [" + std::string(symbol) + "] is no bitmap.");
    }
    // A copy of its own: the package's pixels are shared by every instance of the symbol and outlive
    // the module, while dispose() releases these.
    return std::shared_ptr<BitmapData>(node->bitmapData()->clone());
}

// (asset id, class) of the options page's art, all under the options resource.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> OPTIONS_ART = {{
    {"OptionsBG", "OptionsBG"},
    {"Options_GAME", "Options_GAME"},
    {"Options_tab_01", "Options_tab_01"},
    {"ResponsibleGaming", "ResponsibleGaming"},
    {"Button_PlayForReal", "Button_PlayForReal"},
    {"Button_Lobby", "Button_Lobby"},
    {"Options_BETTING", "Options_BETTING"},
    {"Button_Banking", "Button_Banking"},
    {"AllSounds", "Button_AllSounds"},
}};

// The registry's resource type of an art package.
constexpr std::string_view PACKAGE_TYPE = "art";

}  // namespace

AssetManager::AssetManager() {
    slot_.admit();
}

// A manager made here by the first call holds no art until init() has run on it.
AssetManager& AssetManager::instance() {
    return slot_.exists() ? *slot_.get() : slot_.make();
}

components::chips::ChipArt::NameForm AssetManager::chipNames() {
    return {"_", [](std::string_view name) { return moduleArt().hasDefinition(name); }};
}

void AssetManager::init() {
    loadChips();
    feltBackground_ = moduleArt().createInstance(FELT_SYMBOL);
    loadWheel();
    registerOptionsArt();
}

std::shared_ptr<BitmapData> AssetManager::moduleBitmap(std::string_view symbol) {
    return bitmapOf(symbol);
}

std::shared_ptr<platform::display::DisplayObject> AssetManager::moduleSymbol(std::string_view symbol) {
    return moduleArt().createInstance(symbol);
}

// The images are gathered in a local map and the members set at the end, so a chip symbol that
// throws leaves the earlier pictures and the chip sizes of BetConfig as they were.
void AssetManager::loadChips() {
    const std::vector<std::int32_t> candidates(CANDIDATE_CHIPS.begin(), CANDIDATE_CHIPS.end());
    const components::chips::ChipArt art(candidates, chipNames());
    const std::vector<std::int32_t> chips = art.chipsOf(candidates);
    if (chips.empty()) {
        const std::string currency = CorvidReference::corvid().banking().display().getCurrencyISO();
        throw std::runtime_error("ERROR: The roulette's art holds no chip for the currency [" + currency +
                                 "] (looked up as " + currency + "_Chip_ and Chip_ with the face values).");
    }
    components::chips::ChipImages images;
    for (const std::int32_t value : chips) {
        images.emplace(value, bitmapOf(art.assetId(value)));
    }
    // The empty case has thrown above, so there is a first image. Its size stands for the whole
    // set, which relies on chip art of one size.
    const auto& first = *images.begin()->second;
    chipRect_ = {0, 0, static_cast<double>(first.width()), static_cast<double>(first.height())};
    chipGraphics_ = std::move(images);
    config::BetConfig::setChipSizes(chips);
}

// The stage as a landscape screen: its long side is the width.
void AssetManager::loadWheel() {
    auto bitmap = bitmapOf(WHEEL_SYMBOL);
    const std::int32_t w = framework::StageReference::stageWidth();
    const std::int32_t h = framework::StageReference::stageHeight();
    // A stage of 720 x 1280 and one of 1280 x 720 both give 1280 x 720 here.
    const int width = std::max(w, h);
    const int height = std::min(w, h);
    // The picture is kept whole only if the screen covers it in both directions; one side too
    // short is enough to cut.
    if (width >= bitmap->width() && height >= bitmap->height()) {
        wheelBackground_ = std::move(bitmap);
        return;
    }
    auto cut = std::make_shared<BitmapData>(width, height, true, 0x00000000);
    // The cut is taken from the middle: a 1600 x 960 picture on a 1280 x 720 screen gives left 160
    // and top 120.
    const int left = (bitmap->width() - width) / 2;
    const int top = (bitmap->height() - height) / 2;
    cut->copyPixels(*bitmap, {static_cast<double>(left), static_cast<double>(top), static_cast<double>(width),
                              static_cast<double>(height)},
                    {0, 0});
    wheelBackground_ = std::move(cut);
}

void AssetManager::registerOptionsArt() {
    auto& registry = components::loader::TheMostIntelligentLoader::instance();
    registry.addResource(OPTIONS_RESOURCE,
                         std::string(OPTIONS_PACKAGE) + std::string(constants::Constants::PACKAGE_EXTENSION),
                         PACKAGE_TYPE, 0, std::nullopt, true);
    // The id is the name used for lookup and may differ from the class in the package: AllSounds
    // stands for the class Button_AllSounds.
    for (const auto& [id, className] : OPTIONS_ART) {
        registry.addAsset(id, OPTIONS_RESOURCE, className,
                          components::loader::TheMostIntelligentLoader::TYPE_MOVIECLIP);
    }
}

// Without an instance there is nothing to release, so a repeated call does no harm. The render
// cache that ChipController builds refers to these same chip bitmaps, so its use has to be over by
// now.
void AssetManager::dispose() noexcept {
    if (auto* manager = slot_.get()) {
        for (auto& [value, image] : manager->chipGraphics_) {
            image->dispose();
        }
        if (manager->wheelBackground_) {
            manager->wheelBackground_->dispose();
        }
    }
    slot_.reset();
}

}  // namespace brx::corvid::games::roulette::assets
