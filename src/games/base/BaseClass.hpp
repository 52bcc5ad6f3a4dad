#pragma once

#include <string_view>

#include "games/base/ClassDescription.hpp"
#include "games/interfaces/IDisposable.hpp"

namespace brx::corvid::games::base {

// Root of the framework's and the games' objects.
class BaseClass : public interfaces::IDisposable, public ClassDescription {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.base.BaseClass";

    BaseClass();
    void dispose() override { clearClassDescription(); }
};

}  // namespace brx::corvid::games::base
