/*
 * Keeps each object it has made in one vector and hands out shared pointers to them, tracking by
 * index which are free. The queue of free indices sets the order of reuse, the flags catch a
 * double return, and a map leads from an object's address back to its index. Taking pops an index
 * and returning pushes it, so the number in use is simply made minus free. The pool has to be
 * initialised before objects are taken or returned, and reset() brings it back to the start once
 * all objects are in.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "games/roulette/pooling/IPool.hpp"

namespace brx::corvid::games::roulette::pooling {

// A pool that grows in batches: `initialSize` objects at init, then, whenever it runs dry below its
// maximum, as many again as it holds (capped at the maximum). Free objects are handed out oldest
// first: one given back waits behind every other free one. Every failure is a std::runtime_error with
// a fixed text; an object given back twice is refused naming the pool, its free list unchanged.
template <class T>
class VectorPool : public IPool<T> {
public:
    // With a factory the pool is ready at once; without one it stays uninitialised, with all
    // counts 0, until init() is called. The virtual calls made here run this class's own versions,
    // as in any constructor.
    explicit VectorPool(std::shared_ptr<IPoolFactory<T>> factory = nullptr, std::int32_t initialSize = 0,
                        std::int32_t maxSize = 0, std::string name = "VectorPool")
        : name_(std::move(name)) {
        if (factory) {
            init(std::move(factory), initialSize, maxSize);
        } else {
            reset();
        }
    }

    const std::string& name() const noexcept { return name_; }

    std::int32_t currentSize() const override {
        return m_isInitialized ? static_cast<std::int32_t>(m_elements.size()) : 0;
    }
    std::int32_t maxSize() const override { return m_isInitialized ? m_maxSize : 0; }
    std::int32_t usageCount() const override {
        return m_isInitialized ? static_cast<std::int32_t>(m_elements.size() - m_freeElementIndices.size())
                               : 0;
    }
    std::int32_t freeCount() const override {
        return m_isInitialized ? static_cast<std::int32_t>(m_freeElementIndices.size()) : 0;
    }

    void init(std::shared_ptr<IPoolFactory<T>> factory, std::int32_t initialSize,
              std::int32_t maxSize = 0) override {
        if (m_isInitialized) {
            throw std::runtime_error("Pool already been initialized.");
        }
        if (!factory) {
            throw std::runtime_error("Invalid factory object.");
        }
        m_factory = std::move(factory);
        // The larger value wins, so a maximum left at 0 means a fixed size: init(factory, 10)
        // gives a maximum of 10 and no growth. Negative sizes count as 0.
        m_maxSize = std::max({initialSize, maxSize, 0});
        grow(std::max(initialSize, 0));
        // Set last, so a factory that throws while the first batch is made doesn't leave the pool
        // marked as ready.
        m_isInitialized = true;
    }

    // The pool keeps its own pointer to the object, so dropping the returned one doesn't give it
    // back: it counts as in use until returnObj().
    std::shared_ptr<T> takeObj() override {
        requireInitialized();
        const auto made = static_cast<std::int32_t>(m_elements.size());
        if (m_freeElementIndices.empty() && made < m_maxSize) {
            // Doubles up to the maximum: from 10 with a maximum of 50 the pool goes to 20, 40 and
            // then min(40, 10) = 10 more, to 50. With all 50 out, the next take throws.
            grow(std::min(made, m_maxSize - made));
        }
        if (m_freeElementIndices.empty()) {
            throw std::runtime_error("Pool has been exhausted.");
        }
        // In a pool of three the queue starts as 0, 1, 2. Taking yields 0, and giving it back
        // makes the queue 1, 2, 0, so the next take yields 1.
        const std::size_t index = m_freeElementIndices.front();
        m_freeElementIndices.pop_front();
        m_isFree[index] = false;
        return m_elements[index];
    }

    // Looks the object up by address, not by value, so an equal object made elsewhere is refused.
    // Both checks come before any change, which leaves the pool as it was when one throws.
    void returnObj(const std::shared_ptr<T>& object) override {
        requireInitialized();
        const auto found = m_elementIndices.find(object.get());
        if (found == m_elementIndices.end()) {
            throw std::runtime_error("The object did not originate from this pool.");
        }
        if (m_isFree[found->second]) {
            throw std::runtime_error("The object is already free in the pool " + name_ + ".");
        }
        m_isFree[found->second] = true;
        m_freeElementIndices.push_back(found->second);
    }

    // True for free objects as well as those in use; it tells where an object came from, not
    // whether it may be returned.
    bool createdObj(const T* object) const override {
        return std::any_of(m_elements.begin(), m_elements.end(),
                           [object](const std::shared_ptr<T>& made) { return made.get() == object; });
    }

    // Counts the objects out; reports nothing.
    void traceState() const override { (void)usageCount(); }

    void reset() override {
        // Refuses while objects are out, since the pool would forget them and their later return
        // would fail. An uninitialised pool passes, so a repeated reset() or dispose() does no
        // harm.
        if (m_isInitialized && usageCount() > 0) {
            throw std::runtime_error("VectorPool.subReset() Usage count = " + std::to_string(usageCount()));
        }
        m_isInitialized = false;
        m_elements.clear();
        m_elementIndices.clear();
        m_freeElementIndices.clear();
        m_isFree.clear();
        m_factory.reset();
        m_maxSize = 0;
    }

    void dispose() override { reset(); }

private:
    void requireInitialized() const {
        if (!m_isInitialized) {
            throw std::runtime_error("Pool has not been initialized.");
        }
    }

    // Adds the new objects to the end and marks them free. An index stays valid until reset(),
    // because elements are never removed singly.
    void grow(std::int32_t count) {
        for (std::int32_t k = 0; k < count; ++k) {
            std::shared_ptr<T> made = m_factory->create();
            const std::size_t index = m_elements.size();
            m_elementIndices.emplace(made.get(), index);
            m_elements.push_back(std::move(made));
            m_isFree.push_back(true);
            m_freeElementIndices.push_back(index);
        }
    }

    std::string name_;
    bool m_isInitialized = false;
    // Shares its indices with m_isFree; an index is in m_freeElementIndices exactly when its flag
    // there is true.
    std::vector<std::shared_ptr<T>> m_elements;
    std::unordered_map<const T*, std::size_t> m_elementIndices;
    std::deque<std::size_t> m_freeElementIndices;
    // By index: whether the object is free, so that a second return is caught.
    std::vector<bool> m_isFree;
    std::shared_ptr<IPoolFactory<T>> m_factory;
    std::int32_t m_maxSize = 0;
};

}  // namespace brx::corvid::games::roulette::pooling
