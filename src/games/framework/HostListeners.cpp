/*
 * Lists the host objects that removeAll() and anyOf() walk; their full headers are needed here to
 * convert them to EventDispatcher pointers.
 */
#include "games/framework/HostListeners.hpp"

#include "platform/host/IApiBanking.hpp"
#include "platform/host/IApiServer.hpp"
#include "platform/host/IApiSounds.hpp"
#include "platform/host/IApiStatus.hpp"
#include "platform/host/IPreloader.hpp"
#include "platform/host/ISession.hpp"

namespace brx::corvid::games::framework {

std::array<platform::events::EventDispatcher*, 7> HostListeners::dispatchers(
    platform::host::ICorvidApi& api) {
    // A dispatcher left out here is skipped by both walks, so its listeners would stay.
    return {&api.status(),  &api.server(),    &api.banking(),          &api.sounds(),
            &api.session(), &api.preloader(), &api.hostNotifications()};
}

}  // namespace brx::corvid::games::framework
