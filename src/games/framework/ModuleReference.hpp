#pragma once

#include <memory>

#include "games/framework/ModuleInfo.hpp"

namespace brx::corvid::games::framework {

// Holds the module's game-set record from start-up to the module's disposal.
class ModuleReference {
public:
    // Fails with "Cannot get ModuleInfo before it has been set." while it is not set.
    static const ModuleInfo& moduleInfo();
    static void setModuleInfo(std::shared_ptr<const ModuleInfo> info);
    static void kill() noexcept { info_.reset(); }

private:
    static inline std::shared_ptr<const ModuleInfo> info_;
};

}  // namespace brx::corvid::games::framework
