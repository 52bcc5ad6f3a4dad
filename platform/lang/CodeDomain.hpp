#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace platform::lang {

// Which loaded code package the running code belongs to; 0 is the application's own code. The
// platform marks what is made while a package's code runs (listeners, clock callbacks, tweens,
// display nodes) with the running domain and runs each such callback in it again, so that a
// package's domain can be swept of everything it made before the package is unloaded.
using DomainTag = std::uint32_t;

class DomainScope {
public:
    explicit DomainScope(DomainTag domain) noexcept;
    ~DomainScope();
    DomainScope(const DomainScope&) = delete;
    DomainScope& operator=(const DomainScope&) = delete;

    static DomainTag current() noexcept;

private:
    DomainTag previous_;
};

// A callback of a domain: it runs in that domain. std::function::target<DomainBound>() tells a
// sweep which domain a stored callback belongs to.
struct DomainBound {
    DomainTag domain;
    std::function<void()> call;
    void operator()() const {
        const DomainScope scope(domain);
        call();
    }
};

// The callback bound to the running domain; unchanged while the application's own code runs.
std::function<void()> bindToCurrentDomain(std::function<void()> callback);
// The domain a callback was bound to, 0 when none.
DomainTag domainOf(const std::function<void()>& callback) noexcept;

// A tag no domain has had yet.
DomainTag newDomainTag() noexcept;

}  // namespace platform::lang
