#pragma once

#include <optional>

#include "platform/xml/Node.hpp"

namespace brx::corvid::games::interfaces {

// The version record an art package's root carries; the loader reads it and then clears it.
class IVersionInformation {
public:
    virtual ~IVersionInformation() = default;
    virtual const std::optional<platform::xml::Node>& versionInformation() const = 0;
    virtual void setVersionInformation(std::optional<platform::xml::Node>) = 0;
};

}  // namespace brx::corvid::games::interfaces
