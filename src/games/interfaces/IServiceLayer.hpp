/*
 * Identifies a service by name alone, as a view that owns no text.
 */
#pragma once

#include <string_view>

namespace brx::corvid::games::interfaces {

class IServiceLayer {
public:
    virtual ~IServiceLayer() = default;
    virtual std::string_view name() const = 0;
};

}  // namespace brx::corvid::games::interfaces
