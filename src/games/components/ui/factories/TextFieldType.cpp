/*
 * Makes any attempt to construct the class throw, leaving just its constants to use.
 */
#include "games/components/ui/factories/TextFieldType.hpp"

#include <stdexcept>

namespace brx::corvid::games::components::ui::factories {

TextFieldType::TextFieldType() {
    throw std::runtime_error("TextFieldType is not intended to be instantiated.");
}

}  // namespace brx::corvid::games::components::ui::factories
