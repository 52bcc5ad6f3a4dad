#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/components/ui/ArtButton.hpp"
#include "platform/display/Shape.hpp"
#include "platform/tween/Animation.hpp"

namespace brx::corvid::games::components::ui {

// An art button that slides in from one edge of its own rectangle and out again, behind a mask of
// that rectangle. It starts moved out; open() slides it home, close() slides it out and hides it.
class TransitionArtButton : public ArtButton {
public:
    static constexpr std::string_view TRANSITION_RIGHT = "right";
    static constexpr std::string_view TRANSITION_LEFT = "left";
    static constexpr std::string_view TRANSITION_TOP = "top";
    static constexpr std::string_view TRANSITION_BOTTOM = "bottom";

    // Another transition than the four moves nothing.
    TransitionArtButton(std::shared_ptr<platform::display::MovieClip> clip, std::string_view transition,
                        std::int32_t durationMs, Callback callback = {}, bool active = true,
                        std::optional<std::string> hitAreaName = std::nullopt, int shortcut = NO_SHORTCUT);
    // A slide still running would call back into the button.
    ~TransitionArtButton() override = default;

    // Enables, puts the mask on top of the clip's parent's children and slides home.
    void open();
    // Slides out, staying enabled on the way, and hides once out.
    void close();
    // Stops this button's slides (no other tween of the module), then the art button's disposal.
    void dispose() override;

    const std::shared_ptr<platform::display::Shape>& mask() const noexcept { return mask_; }

private:
    struct Position {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    // A slide replaces the one running, so a slide out never hides a button that came back meanwhile.
    void stopSliding() noexcept;
    void slideTo(Position to, platform::tween::Animation::Callback onComplete);

    std::string transition_;
    double duration_;
    Position home_;
    Position start_;
    std::shared_ptr<platform::display::Shape> mask_ = platform::display::Shape::create();
    // The slide running; its completion calls back into this button.
    platform::lang::ConnectionList slides_;
};

}  // namespace brx::corvid::games::components::ui
