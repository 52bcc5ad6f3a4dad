/*
 * Keeps named plain values in a map: set() adds or overwrites a field, and get() returns a copy,
 * or an empty optional for an unknown name.
 */
#include "application/core/StartupRecord.hpp"

#include <utility>

namespace brx::corvid::application::core {

std::optional<StartupRecord::Value> StartupRecord::get(std::string_view name) const {
    const auto found = fields_.find(name);
    return found == fields_.end() ? std::nullopt : std::optional<Value>(found->second);
}

void StartupRecord::set(std::string_view name, Value value) {
    fields_.insert_or_assign(std::string(name), std::move(value));
}

}  // namespace brx::corvid::application::core
