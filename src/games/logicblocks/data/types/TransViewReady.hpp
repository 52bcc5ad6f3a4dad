#pragma once

#include <string>
#include <vector>

namespace brx::corvid::games::logicblocks::data::types {

// What the loader announces when the files of one level of a view are in: the view, the level
// ("mustHave", "niceToHave" or "other") and the publishers the configuration lists for it there.
struct TransViewReady {
    std::string view;
    std::string level;
    std::vector<std::string> components;
};

}  // namespace brx::corvid::games::logicblocks::data::types
