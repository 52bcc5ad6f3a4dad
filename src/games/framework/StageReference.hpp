#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/dataTypes/LayerInformation.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Matrix.hpp"

namespace brx::corvid::games::framework {

// The game container and its named layers, for every component of the module. It knows the screen's
// size in landscape, scales the container to the game's logical size, and gives the offsets that
// centre art laid out on the reference canvas.
class StageReference {
public:
    // Keeps the container and reads the screen size from the stage it stands on (the full-screen
    // size on systems whose name contains "Windows", "iPhone" or "iPad"); the longer side becomes the
    // width. A container on no stage is an error.
    static void setStage(std::shared_ptr<platform::display::DisplayObjectContainer> container);
    // Fails with "Cannot get Stage before it has been set." until set.
    static platform::display::DisplayObjectContainer& stage();
    static std::shared_ptr<platform::display::DisplayObjectContainer> stagePointer();

    // The largest game side scaled to, and the largest side the logical stage may grow to.
    static constexpr std::int32_t maxGameSide = 16384;
    static constexpr std::int32_t maxStageSide = 65536;

    // Scales the container to the game's logical size, keeping its proportions; the logical stage
    // grows along the looser side so that it covers the whole screen. A game side outside 1 to
    // maxGameSide, or a logical stage that would grow past maxStageSide, is refused and changes
    // nothing.
    static void scaleStage(std::int32_t gameWidth, std::int32_t gameHeight);

    static double scaleFactor() noexcept { return state().scaleFactor; }
    static bool scaled() noexcept { return state().scaled; }
    static std::int32_t stageWidth() noexcept { return state().stageWidth; }
    static std::int32_t stageHeight() noexcept { return state().stageHeight; }
    static std::int32_t maxWidth() noexcept { return state().maxWidth; }
    static std::int32_t maxHeight() noexcept { return state().maxHeight; }
    static void setMaxWidth(std::int32_t width) noexcept { state().maxWidth = width; }
    static void setMaxHeight(std::int32_t height) noexcept { state().maxHeight = height; }
    static void setMinWidth(std::int32_t width) noexcept { state().minWidth = width; }
    static void setMinHeight(std::int32_t height) noexcept { state().minHeight = height; }
    // Half the difference to the reference canvas, truncated toward zero.
    static std::int32_t xOffSet() noexcept;
    static std::int32_t yOffSet() noexcept;
    static std::int32_t xMinOffSet() noexcept;
    static std::int32_t yMinOffSet() noexcept;

    // The layer of that name when it is a container, else null.
    static std::shared_ptr<platform::display::DisplayObjectContainer> getLevel(std::string_view name);
    // Adds the node on top and records it as a layer; a node already inside the container is ignored.
    static void addChild(const std::shared_ptr<platform::display::DisplayObject>& layer);
    static void hide(const std::vector<std::string>& names);
    // Puts each named layer back at the child index it was first recorded with (clamped to the
    // container's children); a name without a record is skipped.
    static void show(const std::vector<std::string>& names);
    static void remove(const std::vector<std::string>& names);
    // A picture of the named layers, in the order given, on a transparent bitmap of the stage's
    // size: each drawn with the matrix (identity when absent) and smoothing. The layers stay where
    // they are; a name that is no child of the container is skipped.
    static std::shared_ptr<platform::display::Bitmap> draw(
        const std::vector<std::string>& names, const std::optional<platform::display::Matrix>& matrix = {});
    // Turns bitmap caching on for the recorded layers that were added without it, and back off.
    static void cacheAsBitmap();
    static void restoreCacheAsBitmap();
    static const std::vector<dataTypes::LayerInformation>& layers() noexcept { return state().layers; }

    // Forgets the layer records and empties the container; sizes and scale stay.
    static void kill();
    // Everything back to its first state, for tests.
    static void reset();

private:
    struct State {
        std::shared_ptr<platform::display::DisplayObjectContainer> container;
        std::int32_t stageWidth = 0;
        std::int32_t stageHeight = 0;
        std::int32_t maxWidth = 1280;
        std::int32_t maxHeight = 800;
        std::int32_t minWidth = 800;
        std::int32_t minHeight = 480;
        double scaleFactor = 1;
        bool scaled = false;
        std::vector<dataTypes::LayerInformation> layers;
        // The first record of each name, by position in `layers`.
        std::map<std::string, std::size_t, std::less<>> firstLayerNamed;
    };
    static State& state() noexcept;
    static void setRecordedCaching(bool on);
};

}  // namespace brx::corvid::games::framework
