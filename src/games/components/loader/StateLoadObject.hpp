#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brx::corvid::games::components::loader {

// What a view loads: resource ids per level (none when the configuration lists none at that level)
// and the publisher names of the components that are ready with each level.
struct StateLoadObject {
    using Files = std::optional<std::vector<std::string>>;

    std::string id;
    Files mustHave;
    Files niceToHave;
    Files other;
    std::vector<std::string> componentsMust;
    std::vector<std::string> componentsNice;
    std::vector<std::string> componentsOther;
};

}  // namespace brx::corvid::games::components::loader
