/*
 * Keeps the running domain in one variable that nested scopes set and put back in turn, and stamps
 * callbacks with it.
 */
#include "platform/lang/CodeDomain.hpp"

namespace platform::lang {

namespace {

// One thread: the loop and every callback run on it.
DomainTag running = 0;
DomainTag lastTag = 0;

}  // namespace

DomainScope::DomainScope(DomainTag domain) noexcept : previous_(running) {
    running = domain;
}

DomainScope::~DomainScope() {
    running = previous_;
}

DomainTag DomainScope::current() noexcept {
    return running;
}

std::function<void()> bindToCurrentDomain(std::function<void()> callback) {
    // A bound callback keeps its first domain: bound in 3 and passed on while 5 runs, it stays 3.
    // Wrapping an empty one would make it test as callable.
    if (running == 0 || !callback || callback.target<DomainBound>() != nullptr) {
        return callback;
    }
    return DomainBound{running, std::move(callback)};
}

DomainTag domainOf(const std::function<void()>& callback) noexcept {
    const auto* bound = callback.target<DomainBound>();
    return bound == nullptr ? 0 : bound->domain;
}

DomainTag newDomainTag() noexcept {
    // Incrementing first makes the first tag 1, as 0 is the application's.
    return ++lastTag;
}

}  // namespace platform::lang
