#pragma once

#include <memory>

namespace brx::corvid::games::roulette::pooling {

// Makes the objects of one pool.
template <class T>
class IPoolFactory {
public:
    virtual ~IPoolFactory() = default;

    virtual std::shared_ptr<T> create() = 0;
};

}  // namespace brx::corvid::games::roulette::pooling
