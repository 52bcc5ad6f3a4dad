#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "games/utils/Region.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::interfaces {
class IResizableComponentText;
}

namespace brx::corvid::games::utils {

// The module's formatting regions by id. Built from the formatting section's "regions" element; a
// ruleset's overrides, stored beforehand, replace configured locks of the regions built afterwards.
class RegionIndex {
public:
    // Replaces the regions with those the element defines; an empty element defines none.
    static void initialize(const platform::xml::Node& regions);
    // Joins the field to the region with that id; an unknown id does nothing.
    static void addField(std::string_view regionId,
                         const std::shared_ptr<interfaces::IResizableComponentText>& field);
    // The region with that id, or null.
    static std::shared_ptr<Region> getRegion(std::string_view id);
    // Keeps the ruleset's "regionOverrides" element for later initialize() calls; a later element
    // replaces an earlier one.
    static void setRegionOverrides(const platform::xml::Node& overrides);
    // Drops every region and the overrides.
    static void kill();

private:
    RegionIndex() = default;
    static RegionIndex& instance();
    std::string_view overriddenLock(std::string_view id) const;

    std::map<std::string, std::shared_ptr<Region>, std::less<>> regions_;
    platform::xml::Node regionOverrides_;
};

}  // namespace brx::corvid::games::utils
