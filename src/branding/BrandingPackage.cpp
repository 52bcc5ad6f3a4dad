// The entry of the brand layer's code package.
#include <cstdint>
#include <memory>

#include "branding/branding.hpp"
#include "styling/StyleModuleFactory.hpp"

// C linkage and default visibility keep this name unmangled and exported, so it can be looked up
// in the shared object. The template argument ties the common answering code to this package's own
// module class.
extern "C" __attribute__((visibility("default"))) bool pp_code_package_entry(const char* interfaceName,
                                                                             std::uint32_t version,
                                                                             std::shared_ptr<void>* object) {
    return pocketforge::styling::answerPackageEntry<pocketforge::branding::branding>(interfaceName, version,
                                                                                     object);
}
