#pragma once

#include <memory>
#include <string>

#include "games/interfaces/IResizableComponentText.hpp"

namespace brx::corvid::games::components::ui::factories {

// A named field built once from a definition when the text-field section arrives.
struct CachedTextfield {
    std::string id;
    // The id of the definition it was built from.
    std::string type;
    // Null when the definition could not build one.
    std::shared_ptr<interfaces::IResizableComponentText> field;
};

}  // namespace brx::corvid::games::components::ui::factories
