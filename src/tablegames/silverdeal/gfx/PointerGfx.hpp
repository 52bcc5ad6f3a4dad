#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

// The arrow at the hand the player is playing.
class PointerGfx {
public:
    static constexpr std::string_view ARROW = "Arrow";

    // Adds the arrow to the Felt, at its origin until the first pointing.
    // On the table's felt, beside its card layers.
    PointerGfx(platform::xml::Node pointerPositions,
               const std::shared_ptr<platform::display::DisplayObjectContainer>& felt);

    // Hand 1 or 2 moves and shows the arrow; the dealer's hand hides it; any other value leaves it.
    void pointAt(std::int32_t hand);
    void hide();
    const std::shared_ptr<platform::display::MovieClip>& arrow() const noexcept { return arrow_; }

    void dispose();

private:
    platform::xml::Node positions_;
    std::shared_ptr<platform::display::MovieClip> arrow_;
    std::shared_ptr<platform::display::DisplayObjectContainer> playerH1_;
    std::shared_ptr<platform::display::DisplayObjectContainer> playerH2_;
};

}  // namespace brx::corvid::tablegames::silverdeal::gfx
