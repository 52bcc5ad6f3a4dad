/*
 * Derives short names from dotted descriptions and runs operations found by name in a table.
 */
#include "games/base/ClassDescription.hpp"

#include <stdexcept>

namespace brx::corvid::games::base {

std::string ClassDescription::className() const {
    const auto dot = description_.rfind('.');
    // In "games.base.BaseClass" the last dot is at 10, so the text from 11 on, "BaseClass", is
    // returned.
    return dot == std::string::npos ? description_ : description_.substr(dot + 1);
}

platform::lang::Any ClassDescription::callMethod(std::string_view name, Arguments arguments) {
    const auto found = operations_.find(name);
    if (found == operations_.end()) {
        throw std::runtime_error("ERROR: No operation [" + std::string(name) + "] in " + toString());
    }
    // A copy, so that an operation that replaces its own table entry does not destroy itself.
    Operation operation = found->second;
    return operation(arguments);
}

void ClassDescription::registerMethod(std::string_view name, Operation operation) {
    // A later entry under the same name replaces the earlier one.
    operations_.insert_or_assign(std::string(name), std::move(operation));
}

void ClassDescription::registerCommonOperations(interfaces::IDisposable& self) {
    registerMethod("dispose", [&self](Arguments&) {
        // The call is virtual, so a derived class's dispose runs without being registered again.
        self.dispose();
        return platform::lang::Any{};
    });
    registerMethod("toString", [this](Arguments&) { return platform::lang::Any{toString()}; });
}

}  // namespace brx::corvid::games::base
