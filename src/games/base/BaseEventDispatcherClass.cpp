/*
 * Gives event-dispatching objects a default description and the operations callMethod can reach.
 */
#include "games/base/BaseEventDispatcherClass.hpp"

namespace brx::corvid::games::base {

BaseEventDispatcherClass::BaseEventDispatcherClass() {
    setClassDescription(CLASS_DESCRIPTION);
    registerCommonOperations(*this);
}

}  // namespace brx::corvid::games::base
