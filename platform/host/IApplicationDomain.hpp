#pragma once

#include <memory>
#include <string_view>

#include "platform/display/DisplayObject.hpp"

namespace platform::host {

// The art classes of the packages the host has fetched for the module, by class name.
class IApplicationDomain {
public:
    virtual ~IApplicationDomain() = default;
    virtual bool hasDefinition(std::string_view className) const = 0;
    // A new node of the class; an error naming the class when no fetched package defines it.
    virtual std::shared_ptr<display::DisplayObject> createInstance(std::string_view className) = 0;
    // Whether a fetched package made the node as an instance of the class.
    virtual bool isInstanceOf(const display::DisplayObject& node, std::string_view className) const = 0;
};

}  // namespace platform::host
