#pragma once

#include <optional>
#include <string>

namespace brx::corvid::games::components::loader {

// One symbol an art package exports, under an asset id of its own.
struct FContainer {
    std::string name;
    // The id of the resource (art package) that exports it.
    std::string resource;
    std::string className;
    // TheMostIntelligentLoader::TYPE_MOVIECLIP or TYPE_SOUND.
    std::string type;
    // The asset that stands in while this one's package has not arrived.
    std::optional<std::string> proxy;
};

}  // namespace brx::corvid::games::components::loader
