#pragma once

#include <memory>

#include "games/base/SingletonSlot.hpp"
#include "games/roulette/pooling/IPoolFactory.hpp"

namespace brx::corvid::games::roulette::pooling {

// A factory reached through its static instance(), which makes it on first use; dispose() drops it,
// so the next instance() is a new one. Made any other way it fails with Derived::REFUSAL.
template <class Derived, class T>
class SingletonPoolFactory : public IPoolFactory<T> {
public:
    static const std::shared_ptr<Derived>& instance() {
        if (!slot_.exists()) {
            slot_.make();
        }
        return slot_.shared();
    }
    static bool exists() noexcept { return slot_.exists(); }
    static void dispose() noexcept { slot_.reset(); }

protected:
    SingletonPoolFactory() { slot_.admit(); }

private:
    static inline base::SingletonSlot<Derived> slot_{Derived::REFUSAL};
};

}  // namespace brx::corvid::games::roulette::pooling
