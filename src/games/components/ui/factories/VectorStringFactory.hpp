#pragma once

namespace brx::corvid::games::components::ui::factories {

// The factory of glyph-string text fields, one per module; dropped at module exit.
class VectorStringFactory {
public:
    static bool exists() noexcept { return exists_; }
    static void kill() noexcept { exists_ = false; }

private:
    static inline bool exists_ = false;
};

}  // namespace brx::corvid::games::components::ui::factories
