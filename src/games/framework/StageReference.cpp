/*
 * Keeps one game container, its sizes and its layer records in a single state that the static
 * methods share. setStage() comes first, since whatever goes through stage() throws until then.
 * scaleStage() replaces the screen size with the logical size, which the offsets and draw() then
 * use. Layers enter through addChild(), whose records let show() put a hidden layer back and tell
 * the caching calls which layers to switch.
 */
#include "games/framework/StageReference.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "games/utils/DisplayObjectUtils.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::framework {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Matrix;

namespace {

bool usesFullScreenSize(std::string_view os) {
    return os.find("Windows") != std::string_view::npos || os.find("iPhone") != std::string_view::npos ||
           os.find("iPad") != std::string_view::npos;
}

// Half the difference, in 64 bits: the difference of two int32 may not fit one, its half always does.
std::int32_t halfDifference(std::int32_t from, std::int32_t to) {
    // Division truncates toward zero, so 1333 against 1280 gives 26 and 1227 against 1280 gives
    // -26.
    return static_cast<std::int32_t>((std::int64_t{from} - to) / 2);
}

}  // namespace

StageReference::State& StageReference::state() noexcept {
    static State holder;
    return holder;
}

void StageReference::setStage(std::shared_ptr<DisplayObjectContainer> container) {
    if (!container) {
        throw std::invalid_argument("StageReference needs a game container");
    }
    const auto screen = container->stage();
    if (!screen) {
        throw std::invalid_argument("The game container stands on no stage");
    }
    const bool full = usesFullScreenSize(screen->os());
    const int width = full ? screen->fullScreenWidth() : screen->stageWidth();
    const int height = full ? screen->fullScreenHeight() : screen->stageHeight();
    // Both checks have passed by now, so a refused container leaves the earlier one in place.
    State& s = state();
    s.container = std::move(container);
    // A portrait screen of 1080 x 1920 is kept as 1920 x 1080.
    s.stageWidth = std::max(width, height);
    s.stageHeight = std::min(width, height);
}

DisplayObjectContainer& StageReference::stage() {
    return *stagePointer();
}

std::shared_ptr<DisplayObjectContainer> StageReference::stagePointer() {
    if (!state().container) {
        throw std::runtime_error("Cannot get Stage before it has been set.");
    }
    return state().container;
}

void StageReference::scaleStage(std::int32_t gameWidth, std::int32_t gameHeight) {
    // Before any field changes, so that a call without a stage leaves the holder as it was.
    DisplayObjectContainer& container = stage();
    if (gameWidth < 1 || gameHeight < 1 || gameWidth > maxGameSide || gameHeight > maxGameSide) {
        throw std::invalid_argument("Cannot scale the stage to a game of " + std::to_string(gameWidth) + " x " +
                                    std::to_string(gameHeight) + ": each side must be from 1 to " +
                                    std::to_string(maxGameSide));
    }
    State& s = state();
    const double w = s.stageWidth;
    const double h = s.stageHeight;
    const double rx = w / gameWidth;
    const double ry = h / gameHeight;
    double scale = rx;
    // The logical stage grows along the looser side; worked out in 64 bits and checked before any
    // field changes, so that no screen shape can overflow it.
    std::int64_t width = gameWidth;
    std::int64_t height = gameHeight;
    if (rx != ry) {
        if (ry < rx) {
            scale = ry;
            width += platform::lang::toInt32(gameHeight / h * (w - gameWidth * ry));
        } else {
            // Here the height has room to spare: 1280 x 800 on 1024 x 768 scales by 0.8, leaves
            // 128 pixels and grows by 160 to a height of 960.
            height += platform::lang::toInt32(gameWidth / w * (h - gameHeight * rx));
        }
    }
    if (width < 1 || height < 1 || width > maxStageSide || height > maxStageSide) {
        throw std::invalid_argument("Cannot scale the stage to a game of " + std::to_string(gameWidth) + " x " +
                                    std::to_string(gameHeight) + " on a screen of " + std::to_string(s.stageWidth) +
                                    " x " + std::to_string(s.stageHeight) + ": the logical stage would be " +
                                    std::to_string(width) + " x " + std::to_string(height) + ", at most " +
                                    std::to_string(maxStageSide) + " a side");
    }
    // The logical size overwrites the screen size, so a later call measures from it unless
    // setStage() has read the screen again.
    s.stageWidth = static_cast<std::int32_t>(width);
    s.stageHeight = static_cast<std::int32_t>(height);
    s.scaleFactor = scale;
    container.setScaleX(s.scaleFactor);
    container.setScaleY(s.scaleFactor);
    s.scaled = true;
}

std::int32_t StageReference::xOffSet() noexcept {
    return halfDifference(state().stageWidth, state().maxWidth);
}
std::int32_t StageReference::yOffSet() noexcept {
    return halfDifference(state().stageHeight, state().maxHeight);
}
std::int32_t StageReference::xMinOffSet() noexcept {
    return halfDifference(state().stageWidth, state().minWidth);
}
std::int32_t StageReference::yMinOffSet() noexcept {
    return halfDifference(state().stageHeight, state().minHeight);
}

std::shared_ptr<DisplayObjectContainer> StageReference::getLevel(std::string_view name) {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(stage().getChildByName(name));
}

void StageReference::addChild(const std::shared_ptr<DisplayObject>& layer) {
    DisplayObjectContainer& container = stage();
    if (!layer || container.contains(layer.get())) {
        return;
    }
    // The child count before adding is the index the layer is about to take, so it is read ahead
    // of addChild().
    dataTypes::LayerInformation record{layer->name(), layer->cacheAsBitmap(), container.numChildren(), layer};
    container.addChild(layer);
    State& s = state();
    // emplace() leaves an existing name alone, so the first record wins when a name repeats or a
    // hidden layer is added again. It runs before push_back(), while size() is still the new
    // record's index.
    s.firstLayerNamed.emplace(record.name, s.layers.size());
    s.layers.push_back(std::move(record));
}

void StageReference::hide(const std::vector<std::string>& names) {
    DisplayObjectContainer& container = stage();
    for (const auto& name : names) {
        if (auto layer = container.getChildByName(name)) {
            container.removeChild(layer);
        }
    }
}

void StageReference::show(const std::vector<std::string>& names) {
    DisplayObjectContainer& container = stage();
    for (const auto& name : names) {
        const State& s = state();
        const auto found = s.firstLayerNamed.find(name);
        if (found == s.firstLayerNamed.end()) {
            continue;
        }
        const dataTypes::LayerInformation& record = s.layers[found->second];
        // The clamp depends on what is already there, so the order of names matters. With layers
        // recorded at 0, 1 and 2 and an empty container, showing them from the lowest up restores
        // the stacking; from the highest down they end as 0, 2, 1.
        container.addChildAt(record.display, std::min(record.layerPosition, container.numChildren()));
    }
}

// The records stay, so show() can still bring these layers back until kill() or reset() drops
// them.
void StageReference::remove(const std::vector<std::string>& names) {
    hide(names);
}

std::shared_ptr<Bitmap> StageReference::draw(const std::vector<std::string>& names,
                                             const std::optional<Matrix>& matrix) {
    DisplayObjectContainer& container = stage();
    auto picture = std::make_shared<BitmapData>(state().stageWidth, state().stageHeight, true, 0x00000000);
    const auto& painter = platform::display::NodeDrawer::current();
    for (const auto& name : names) {
        if (const auto layer = container.getChildByName(name)) {
            painter.draw(*layer, *picture, matrix.value_or(Matrix{}), {}, true);
        }
    }
    return Bitmap::create(std::move(picture), platform::display::PixelSnapping::automatic, true);
}

void StageReference::cacheAsBitmap() {
    setRecordedCaching(true);
}

void StageReference::restoreCacheAsBitmap() {
    setRecordedCaching(false);
}

void StageReference::setRecordedCaching(bool on) {
    DisplayObjectContainer& container = stage();
    for (const auto& record : state().layers) {
        // A layer already cached when it was added is left alone, so switching caching off cannot
        // take away a setting it came with.
        if (record.cacheAsBitmap) {
            continue;
        }
        if (auto layer = container.getChildByName(record.name)) {
            layer->setCacheAsBitmap(on);
        }
    }
}

void StageReference::kill() {
    State& s = state();
    s.layers.clear();
    // The name index holds positions in the layer list, so the two must be cleared together.
    s.firstLayerNamed.clear();
    // Tests the pointer instead of calling stage(), which would throw when no container has been
    // set.
    if (s.container) {
        utils::DisplayObjectUtils::emptyContainer(*s.container);
    }
}

void StageReference::reset() {
    // Lets go of the container without emptying it, and brings back the default reference sizes.
    state() = State{};
}

}  // namespace brx::corvid::games::framework
