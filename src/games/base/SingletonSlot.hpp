#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace brx::corvid::games::base {

// The one instance of a class that only its own static operations may make. The class's constructor
// calls admit() first: a construction that the slot did not start fails with the class's own text.
//
// The previous instance is dropped only after the new one is in place, and a dropped instance is
// taken out of the slot before it is destroyed, so that its destructor already sees the slot empty
// (or holding its successor).
template <class T>
class SingletonSlot {
public:
    explicit constexpr SingletonSlot(std::string_view refusal) noexcept : refusal_(refusal) {}
    SingletonSlot(const SingletonSlot&) = delete;
    SingletonSlot& operator=(const SingletonSlot&) = delete;

    // Fails with the refusal text unless the slot is making an instance right now.
    void admit() {
        if (!constructing_) {
            throw std::runtime_error(std::string(refusal_));
        }
        constructing_ = false;
    }

    // A new instance, not yet in the slot (for one that must be checked before it replaces the old).
    template <class... Args>
    std::shared_ptr<T> build(Args&&... args) {
        constructing_ = true;
        try {
            auto made = std::make_shared<T>(std::forward<Args>(args)...);
            constructing_ = false;
            return made;
        } catch (...) {
            constructing_ = false;
            throw;
        }
    }
    // Puts `instance` in the slot, dropping the one it replaces.
    void set(std::shared_ptr<T> instance) noexcept {
        std::shared_ptr<T> previous = std::exchange(instance_, std::move(instance));
    }
    // Builds a new instance and puts it in the slot.
    template <class... Args>
    T& make(Args&&... args) {
        set(build(std::forward<Args>(args)...));
        return *instance_;
    }

    [[nodiscard]] bool exists() const noexcept { return instance_ != nullptr; }
    [[nodiscard]] T* get() const noexcept { return instance_.get(); }
    [[nodiscard]] const std::shared_ptr<T>& shared() const noexcept { return instance_; }
    // Empties the slot and hands over what it held.
    [[nodiscard]] std::shared_ptr<T> take() noexcept { return std::exchange(instance_, nullptr); }
    void reset() noexcept { set(nullptr); }

private:
    std::string_view refusal_;
    std::shared_ptr<T> instance_;
    bool constructing_ = false;
};

}  // namespace brx::corvid::games::base
