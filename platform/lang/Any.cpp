/*
 * Supplies the out-of-line error path of Any's typed reads, preferring demangled type names and
 * falling back to the raw ones.
 */
#include "platform/lang/Any.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform::lang {

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The ABI allocates this buffer with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void Any::throwMismatch(std::string_view context, const std::type_info& wanted) const {
    throw std::runtime_error(std::string(context) + " is " + typeText() + ", not " + typeName(wanted));
}

}  // namespace platform::lang
