#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform::lang {

// A callable that remembers what it was made from, so that it can be found again and removed:
// one made from (object, member function) equals another made from the same pair; one made from
// a plain function object has no identity and equals only its own copies' token, never a pair.
template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <class F>
    requires(std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate>)
        Delegate(F&& function)
        : call_(std::forward<F>(function)) {}

    // Called straight through the pair it keeps, without a function object around it: a broker's
    // delivery makes this call once per subscriber.
    template <class T, class Base>
    Delegate(T* object, R (Base::*method)(Args...))
        : invoke_(&callMember<Base>),
          // As the class that declares the method: one object named through different bases is one target.
          object_(static_cast<Base*>(object)) {
        static_assert(sizeof(method) <= sizeof(Key));
        std::memcpy(method_.data(), &method, sizeof(method));
        methodSize_ = sizeof(method);
    }

    // Without a target it throws std::bad_function_call.
    R operator()(Args... args) const { return invoke_(*this, std::forward<Args>(args)...); }
    explicit operator bool() const noexcept { return hasIdentity() || static_cast<bool>(call_); }

    // True when both were made from the same (object, member function) pair.
    bool hasIdentity() const noexcept { return methodSize_ != 0; }
    bool sameTarget(const Delegate& other) const noexcept {
        return hasIdentity() && object_ == other.object_ && methodSize_ == other.methodSize_ &&
               std::memcmp(method_.data(), other.method_.data(), methodSize_) == 0;
    }
    const void* object() const noexcept { return object_; }

private:
    using Key = std::array<std::byte, 2 * sizeof(void*)>;
    using Invoke = R (*)(const Delegate&, Args...);

    static R callFunction(const Delegate& self, Args... args) {
        return self.call_(std::forward<Args>(args)...);
    }
    template <class Base>
    static R callMember(const Delegate& self, Args... args) {
        R (Base::*method)(Args...);
        std::memcpy(&method, self.method_.data(), sizeof(method));
        return (static_cast<Base*>(const_cast<void*>(self.object_))->*method)(std::forward<Args>(args)...);
    }

    std::function<R(Args...)> call_;
    Invoke invoke_ = &callFunction;
    const void* object_ = nullptr;
    Key method_{};
    std::size_t methodSize_ = 0;
};

}  // namespace platform::lang
