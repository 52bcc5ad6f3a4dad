#pragma once

#include <array>

#include "platform/events/EventDispatcher.hpp"
#include "platform/host/ICorvidApi.hpp"

namespace brx::corvid::games::framework {

// The host's objects that a module listens on, so that an owner takes back everything it added to
// any of them in one call instead of a list that mirrors its additions.
class HostListeners {
public:
    HostListeners() = delete;

    template <class T>
    static void removeAll(platform::host::ICorvidApi& api, const T* owner) {
        for (platform::events::EventDispatcher* dispatcher : dispatchers(api)) {
            dispatcher->removeEventListeners(owner);
        }
    }

    template <class T>
    static bool anyOf(platform::host::ICorvidApi& api, const T* owner) {
        for (platform::events::EventDispatcher* dispatcher : dispatchers(api)) {
            if (dispatcher->hasEventListenersOf(owner)) {
                return true;
            }
        }
        return false;
    }

private:
    static std::array<platform::events::EventDispatcher*, 7> dispatchers(platform::host::ICorvidApi& api);
};

}  // namespace brx::corvid::games::framework
