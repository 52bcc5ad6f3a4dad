#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/Node.hpp"

namespace platform::host {

// The host's string tables.
class ILocalized {
public:
    virtual ~ILocalized() = default;
    // The text of a string id; the id itself, unchanged, when no table has it.
    virtual std::string getStringFromId(std::string_view id) const = 0;
    // Adds the strings of each table; a later table's text for an id wins.
    virtual void registerStrings(const std::vector<xml::Node>& tables) = 0;
    // A copy of the tree in which every attribute of that name holding a known string id holds its text.
    virtual xml::Node translateAttributeValues(const xml::Node& tree,
                                               std::string_view attributeName) const = 0;
};

}  // namespace platform::host
