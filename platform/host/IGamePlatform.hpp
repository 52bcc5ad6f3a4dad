#pragma once

#include "platform/host/ICorvidApi.hpp"

namespace platform::host {

// The host object handed to a module's start; the module keeps it as its ICorvidApi.
class IGamePlatform : public ICorvidApi {};

}  // namespace platform::host
