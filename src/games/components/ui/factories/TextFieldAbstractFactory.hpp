#pragma once

namespace brx::corvid::games::components::ui::factories {

// Builds the module's text fields from the configuration's definitions. Dropped at module exit.
class TextFieldAbstractFactory {
public:
    // Drops the definitions, the cache and the instance; fields already built stay with their holders.
    // Nothing is built yet, so there is nothing to drop.
    static void kill() noexcept {}
};

}  // namespace brx::corvid::games::components::ui::factories
