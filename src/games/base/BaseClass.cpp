#include "games/base/BaseClass.hpp"

namespace brx::corvid::games::base {

BaseClass::BaseClass() {
    setClassDescription(CLASS_DESCRIPTION);
    registerMethod("dispose", [this](Arguments&) {
        dispose();
        return platform::lang::Any{};
    });
    registerMethod("toString", [this](Arguments&) { return platform::lang::Any{toString()}; });
}

}  // namespace brx::corvid::games::base
