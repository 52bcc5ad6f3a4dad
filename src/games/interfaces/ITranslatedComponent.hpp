#pragma once

#include "games/interfaces/ITranslatedLabelContainer.hpp"

namespace brx::corvid::games::interfaces {

// A label container that also owns the art its texts go into.
class ITranslatedComponent : public ITranslatedLabelContainer {
public:
    // Writes the stored texts into the art.
    virtual void applyTranslatedLabels() = 0;
};

}  // namespace brx::corvid::games::interfaces
