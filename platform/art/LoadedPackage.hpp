#pragma once

#include <memory>

#include "platform/art/ArtPackage.hpp"
#include "platform/display/MovieClip.hpp"

namespace platform::art {

// What loading a package gives: the package, whose loadInfo() and sounds() are its load information,
// and a node of its main timeline after its first frame has run.
struct LoadedPackage {
    std::shared_ptr<ArtPackage> package;
    std::shared_ptr<display::MovieClip> root;
};

}  // namespace platform::art
