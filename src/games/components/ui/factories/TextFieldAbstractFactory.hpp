#pragma once

namespace brx::corvid::games::components::ui::factories {

// Builds the module's text fields from the configuration's definitions. Dropped at module exit.
class TextFieldAbstractFactory {
public:
    static bool exists() noexcept { return exists_; }
    // Drops the definitions, the cache and the instance; fields already built stay with their holders.
    static void kill() noexcept { exists_ = false; }

private:
    static inline bool exists_ = false;
};

}  // namespace brx::corvid::games::components::ui::factories
