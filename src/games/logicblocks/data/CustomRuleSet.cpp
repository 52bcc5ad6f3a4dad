/*
 * Collects id and value pairs from each ruleset file that arrives and answers lookups by id. A
 * file is checked in full first, then merged into one map, and two of its rules are copied into
 * flags with fast getters. Region overrides are handed to RegionIndex last, so a malformed rule
 * stops the file before either the map or the overrides are touched.
 */
#include "games/logicblocks/data/CustomRuleSet.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"
#include "games/utils/FileContent.hpp"
#include "games/utils/RegionIndex.hpp"
#include "platform/host/FileResponse.hpp"

namespace brx::corvid::games::logicblocks::data {

using framework::Diplomat;
using publishers::NeoLoadServerCore;

namespace {

// The file's rules in document order, all checked before any of them is kept.
std::vector<std::pair<std::string_view, std::string_view>> rulesOf(const platform::xml::Node& root,
                                                                   const std::string& url) {
    std::vector<std::pair<std::string_view, std::string_view>> rules;
    for (const auto& rule : root.children("rule")) {
        const auto id = rule.attribute("id");
        const auto value = rule.attribute("value");
        if (!id || !value) {
            throw std::runtime_error("ERROR: The ruleset file [" + url + "] has a rule without " +
                                     (id ? "a value: " : "an id: ") + rule.toString());
        }
        // The pairs hold views, not copies, so the text behind them must outlive the list;
        // onRuleSet keeps the root in a local until the copies are made.
        rules.emplace_back(*id, *value);
    }
    return rules;
}

}  // namespace

CustomRuleSet::CustomRuleSet() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.data.CustomRuleSet");
}

void CustomRuleSet::defineServices() {
    registerService(SERVICE_UPDATE);
    Diplomat::subscribe(this, &CustomRuleSet::onRuleSet, NeoLoadServerCore::PUBLISHER_NAME,
                        NeoLoadServerCore::SERVICE_RULESET_RECEIVED);
}

void CustomRuleSet::dispose() {
    // Only the map is emptied; the two flags keep their last values.
    rules_.clear();
    Publisher::dispose();
}

std::optional<std::string> CustomRuleSet::getValue(std::string_view id) const {
    const auto found = rules_.find(id);
    if (found == rules_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void CustomRuleSet::onRuleSet(TransportLayer& record) {
    const platform::xml::Node root = utils::FileContent::xmlRoot(record, "data", "ruleset");
    const std::string& url = record.dataAs<NeoLoadServerCore::FileArrival>()->request.url;
    for (const auto& [id, value] : rulesOf(root, url)) {
        // Also settles an id repeated within one file: "1" followed by "0" leaves "0".
        rules_.insert_or_assign(std::string(id), std::string(value));
    }
    // Looks in the merged map, so a file that lacks the id yields the earlier file's value again.
    readRule("CanUseSpinStop", canUseSpinStop_);
    readRule("QuickSpinEnabled", quickSpinEnabled_);
    // A file without overrides leaves those of an earlier file in place.
    if (const auto overrides = root.child("regionOverrides")) {
        utils::RegionIndex::setRegionOverrides(overrides);
    }
}

void CustomRuleSet::readRule(std::string_view id, bool& rule) const {
    // An absent id leaves the flag untouched, which is how the default of true survives. A present
    // one with "true" or "0" gives false.
    if (const auto found = rules_.find(id); found != rules_.end()) {
        rule = found->second == "1";
    }
}

}  // namespace brx::corvid::games::logicblocks::data
