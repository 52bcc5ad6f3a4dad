/*
 * Exposes a record's payload read-only, as a reference rather than a copy.
 */
#pragma once

#include "platform/lang/Any.hpp"

namespace brx::corvid::games::interfaces {

class ITransportLayer {
public:
    virtual ~ITransportLayer() = default;
    virtual const platform::lang::Any& data() const = 0;
};

}  // namespace brx::corvid::games::interfaces
