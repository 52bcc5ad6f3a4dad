#pragma once

namespace brx::corvid::games::components::ui::factories {

// The factory of glyph-string text fields, one per module; dropped at module exit.
class VectorStringFactory {
public:
    // Nothing is built yet, so there is nothing to drop.
    static void kill() noexcept {}
};

}  // namespace brx::corvid::games::components::ui::factories
