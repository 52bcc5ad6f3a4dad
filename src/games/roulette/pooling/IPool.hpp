#pragma once

#include <cstdint>
#include <memory>

#include "games/roulette/pooling/IPoolFactory.hpp"

namespace brx::corvid::games::roulette::pooling {

// Objects made by a factory, taken out and given back to be used again.
template <class T>
class IPool {
public:
    virtual ~IPool() = default;

    // Objects made so far.
    virtual std::int32_t currentSize() const = 0;
    virtual std::int32_t maxSize() const = 0;
    // Taken out and not yet given back.
    virtual std::int32_t usageCount() const = 0;
    virtual std::int32_t freeCount() const = 0;
    virtual void init(std::shared_ptr<IPoolFactory<T>> factory, std::int32_t initialSize,
                      std::int32_t maxSize = 0) = 0;
    virtual std::shared_ptr<T> takeObj() = 0;
    virtual void returnObj(const std::shared_ptr<T>& object) = 0;
    virtual bool createdObj(const T* object) const = 0;
    virtual void traceState() const = 0;
    // Empties the pool; it is uninitialised afterwards.
    virtual void reset() = 0;
    virtual void dispose() = 0;
};

}  // namespace brx::corvid::games::roulette::pooling
