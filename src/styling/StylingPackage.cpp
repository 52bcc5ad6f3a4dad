// The entry of the base theme's code package.
#include <cstdint>
#include <memory>

#include "styling/StyleModuleFactory.hpp"
#include "styling/styling.hpp"

// C linkage keeps the exported name unmangled, so a loader can find it by that name. False, with
// object untouched, means a null pointer or an interface name or version that doesn't match.
extern "C" __attribute__((visibility("default"))) bool pp_code_package_entry(const char* interfaceName,
                                                                             std::uint32_t version,
                                                                             std::shared_ptr<void>* object) {
    return pocketforge::styling::answerPackageEntry<pocketforge::styling::styling>(interfaceName, version,
                                                                                   object);
}
