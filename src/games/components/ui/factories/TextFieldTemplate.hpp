#pragma once

#include <memory>
#include <string>

#include "games/base/BaseClass.hpp"

namespace brx::corvid::games::components::ui::factories {

// One definition of the text-field section: its id, its kind and the kind's settings.
struct TextFieldTemplate {
    std::string id;
    std::string type;
    // Null for a kind that no factory serves.
    std::shared_ptr<base::BaseClass> config;
};

}  // namespace brx::corvid::games::components::ui::factories
