/*
 * Combines the runtime's event dispatcher with disposal, a class description and the table of
 * named operations.
 */
#pragma once

#include <string_view>

#include "games/base/ClassDescription.hpp"
#include "games/interfaces/IDisposable.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace brx::corvid::games::base {

// BaseClass's twin for objects that dispatch runtime events.
class BaseEventDispatcherClass : public platform::events::EventDispatcher,
                                 public interfaces::IDisposable,
                                 public ClassDescription {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.base.BaseEventDispatcherClass";

    BaseEventDispatcherClass();
    // Clears only the description. The operation table stays, so callMethod still finds its
    // entries and toString then gives "[]".
    void dispose() override { clearClassDescription(); }
};

}  // namespace brx::corvid::games::base
