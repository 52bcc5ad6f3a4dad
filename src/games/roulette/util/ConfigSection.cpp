/*
 * Picks the single node out of a section's list and tells apart an empty list, one entry and
 * several.
 */
#include "games/roulette/util/ConfigSection.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace brx::corvid::games::roulette::util {

platform::xml::Node ConfigSection::only(const framework::server::TransportLayer& record,
                                        std::string_view name) {
    const auto& section = record.dataAs<std::vector<platform::xml::Node>>();
    // Two entries under one name give the text "<name>: the section is given 2 times".
    if (section.size() > 1) {
        throw std::invalid_argument(std::string(name) + ": the section is given " +
                                    std::to_string(section.size()) + " times");
    }
    return section.empty() ? platform::xml::Node{} : section.front();
}

}  // namespace brx::corvid::games::roulette::util
