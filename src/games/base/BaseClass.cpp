/*
 * Gives a root object its default description and its common named operations.
 */
#include "games/base/BaseClass.hpp"

namespace brx::corvid::games::base {

BaseClass::BaseClass() {
    setClassDescription(CLASS_DESCRIPTION);
    registerCommonOperations(*this);
}

}  // namespace brx::corvid::games::base
