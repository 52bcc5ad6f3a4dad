#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace platform::lang {

// Readable name of a C++ type, for error texts.
std::string typeName(const std::type_info& type);

// A value of any copyable type, or none. The runtime the system was written for is dynamically
// typed; payloads travel as Any and are read back with their exact type, a mismatch being a clear
// error that names where the value came from.
class Any {
public:
    Any() = default;

    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Any>) Any(T&& value) : value_(std::forward<T>(value)) {}

    bool hasValue() const noexcept { return value_.has_value(); }
    const std::type_info& type() const noexcept { return value_.type(); }
    std::string typeText() const { return hasValue() ? typeName(type()) : "none"; }

    template <class T>
    bool is() const noexcept {
        return value_.type() == typeid(T);
    }

    template <class T>
    const T* tryAs() const noexcept {
        return std::any_cast<T>(&value_);
    }

    template <class T>
    T* tryAs() noexcept {
        return std::any_cast<T>(&value_);
    }

    // The value as T; `context` says whose value it is ("payload of [X].[Y]").
    template <class T>
    const T& as(std::string_view context) const {
        if (const T* v = tryAs<T>()) {
            return *v;
        }
        throwMismatch(context, typeid(T));
    }

    template <class T>
    T& as(std::string_view context) {
        if (T* v = tryAs<T>()) {
            return *v;
        }
        throwMismatch(context, typeid(T));
    }

    void reset() noexcept { value_.reset(); }

private:
    [[noreturn]] void throwMismatch(std::string_view context, const std::type_info& wanted) const;

    std::any value_;
};

}  // namespace platform::lang
