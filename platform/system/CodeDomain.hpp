#pragma once

#include <memory>

#include "platform/lang/CodeDomain.hpp"

namespace platform::system {

// A child code domain of the application: what one load of a code package runs in. Everything the
// package's code makes through the platform (listeners, frame listeners, timers and delayed calls,
// tweens, display nodes) is marked with the domain; sweep() removes all of it.
class CodeDomain {
public:
    static std::shared_ptr<CodeDomain> createChild();

    lang::DomainTag tag() const noexcept { return tag_; }
    void sweep() const;

private:
    explicit CodeDomain(lang::DomainTag tag) : tag_(tag) {}

    lang::DomainTag tag_;
};

}  // namespace platform::system
