/*
 * Keeps one process-wide table of regions, which the static functions reach through instance().
 * Overrides must be set before initialize(), because locks are settled while the regions are built
 * and existing ones are not revisited. Fields join after that, since each initialize() starts from
 * an empty table.
 */
#include "games/utils/RegionIndex.hpp"

#include <string>

namespace brx::corvid::games::utils {

RegionIndex& RegionIndex::instance() {
    static RegionIndex index;
    return index;
}

void RegionIndex::initialize(const platform::xml::Node& regions) {
    auto& index = instance();
    // Whoever still holds a shared pointer to an old region keeps it alive, but lookups no longer
    // find it.
    index.regions_.clear();
    for (const auto& region : regions.children("region")) {
        std::string id(region.attributeOr("id", ""));
        std::string lockedFormat(region.attributeOr("lockedFormat", ""));
        // With a configured lock of "1", an override of "2" gives "2"; an override without a lock
        // leaves "1", so it cannot unlock a region.
        if (const auto overridden = index.overriddenLock(id); !overridden.empty()) {
            lockedFormat = overridden;
        }
        // When an id occurs twice, the last element wins.
        index.regions_.insert_or_assign(
            id, std::make_shared<Region>(id, std::string(region.attributeOr("overflowFormat", "")),
                                         lockedFormat));
    }
}

void RegionIndex::addField(std::string_view regionId,
                           const std::shared_ptr<interfaces::IResizableComponentText>& field) {
    if (const auto region = getRegion(regionId)) {
        region->addField(field);
    }
}

std::shared_ptr<Region> RegionIndex::getRegion(std::string_view id) {
    const auto& regions = instance().regions_;
    const auto found = regions.find(id);
    return found == regions.end() ? nullptr : found->second;
}

void RegionIndex::setRegionOverrides(const platform::xml::Node& overrides) {
    instance().regionOverrides_ = overrides;
}

void RegionIndex::kill() {
    auto& index = instance();
    index.regions_.clear();
    index.regionOverrides_ = {};
}

// The first override for the id; empty when there is none or it names no lock.
std::string_view RegionIndex::overriddenLock(std::string_view id) const {
    for (const auto& region : regionOverrides_.children("region")) {
        // The search ends at the first match even if that names no lock, so a later duplicate is
        // ignored.
        if (region.attributeOr("id", "") == id) {
            return region.attributeOr("lockedFormat", "");
        }
    }
    return {};
}

}  // namespace brx::corvid::games::utils
