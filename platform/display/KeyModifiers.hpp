#pragma once

namespace platform::display {

// The modifier keys held with a key, as the host reports them.
struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

}  // namespace platform::display
