#pragma once

#include "platform/system/StorageError.hpp"

namespace sim::host {

using StorageError = platform::system::StorageError;

}  // namespace sim::host
