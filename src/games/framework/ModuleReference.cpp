/*
 * Gives read access to the shared game-set record and throws outside the span between
 * setModuleInfo() and kill().
 */
#include "games/framework/ModuleReference.hpp"

#include <stdexcept>
#include <utility>

namespace brx::corvid::games::framework {

const ModuleInfo& ModuleReference::moduleInfo() {
    if (!info_) {
        throw std::runtime_error("Cannot get ModuleInfo before it has been set.");
    }
    return *info_;
}

void ModuleReference::setModuleInfo(std::shared_ptr<const ModuleInfo> info) {
    info_ = std::move(info);
}

}  // namespace brx::corvid::games::framework
