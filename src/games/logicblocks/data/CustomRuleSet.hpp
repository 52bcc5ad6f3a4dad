#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "games/framework/server/Publisher.hpp"

namespace brx::corvid::games::logicblocks::data {

// The rules of the ruleset files: the framework's, then the game's own. Rules accumulate over both
// files, a later value replacing an earlier one, and are kept while the module runs. A ruleset's
// region overrides go to the RegionIndex before the formatting section builds the regions.
class CustomRuleSet : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "DATA_RULESET";
    // Registered and never published.
    static constexpr std::string_view SERVICE_UPDATE = "UPDATE";

    CustomRuleSet();

    void defineServices() override;
    // Drops the rules, then the publisher's own disposal.
    void dispose() override;

    // True until the rule is read; then true only for the value "1".
    bool canUseSpinStop() const noexcept { return canUseSpinStop_; }
    bool quickSpinEnabled() const noexcept { return quickSpinEnabled_; }
    // The value of the rule with that id, or nothing when none has been read.
    std::optional<std::string> getValue(std::string_view id) const;

protected:
    using TransportLayer = framework::server::TransportLayer;

    // The payload is the host's file response of one ruleset. A file that failed, is not a <data>
    // document or has a rule without id or value is an error, and then nothing is changed.
    void onRuleSet(TransportLayer& record);

private:
    void readRule(std::string_view id, bool& rule) const;

    std::map<std::string, std::string, std::less<>> rules_;
    bool canUseSpinStop_ = true;
    bool quickSpinEnabled_ = true;
};

}  // namespace brx::corvid::games::logicblocks::data
