#include "platform/system/CodeDomain.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace platform::system {

std::shared_ptr<CodeDomain> CodeDomain::createChild() {
    return std::shared_ptr<CodeDomain>(new CodeDomain(lang::newDomainTag()));
}

// Animations and clock callbacks first, so that nothing of the package runs while its nodes and
// listeners go.
void CodeDomain::sweep() const {
    const lang::DomainScope application(0);
    tween::TweenEngine::removeDomainAnimations(tag_);
    time::Clock::removeDomainCallbacks(tag_);
    events::EventDispatcher::removeDomainListeners(tag_);
    display::DisplayObject::detachDomainNodes(tag_);
}

}  // namespace platform::system
