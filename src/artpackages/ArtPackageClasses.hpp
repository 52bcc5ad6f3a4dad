#pragma once

#include "platform/art/ClassRegistry.hpp"

namespace brx::corvid::artpackages {

// Registers the main-timeline class of every art package that carries a version record, as
// "<package>.MainTimeline" (for example "ruinrunner_paytables.MainTimeline"). Modules call it at
// start; calling it again registers the same classes anew, so it is safe to repeat, also after the
// registry was reset.
void registerArtPackageClasses(
    platform::art::ClassRegistry& classes = platform::art::ClassRegistry::instance());

}  // namespace brx::corvid::artpackages
