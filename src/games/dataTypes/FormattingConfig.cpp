/*
 * Receives the formatting configuration from the broker and spreads it over three module-wide
 * targets. initialize makes the instance and subscribes it, a delivered record runs onConfig, and
 * kill empties the targets before it drops the subscriber.
 */
#include "games/dataTypes/FormattingConfig.hpp"

#include <vector>

#include "games/dataTypes/CreditFormatModel.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/utils/RegionIndex.hpp"
#include "games/utils/TextFormat.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::dataTypes {

FormattingConfig::FormattingConfig() {
    slot_.admit();
    setClassDescription(CLASS_DESCRIPTION);
}

void FormattingConfig::initialize() {
    // The one replaced, if any, leaves the broker as it goes.
    framework::Diplomat::subscribe(&slot_.make(), &FormattingConfig::onConfig,
                                   logicblocks::agents::ConfigAgentCore::PUBLISHER_NAME,
                                   logicblocks::agents::ConfigAgentCore::SERVICE_FORMATTING, 0);
}

void FormattingConfig::kill() {
    CreditFormatModel::kill();
    utils::TextFormat::kill();
    utils::RegionIndex::kill();
    slot_.reset();
}

void FormattingConfig::onConfig(framework::server::TransportLayer& record) {
    const auto& sections = record.dataAs<std::vector<platform::xml::Node>>();
    // An empty list leaves all three targets as they were.
    if (sections.empty()) {
        return;
    }
    const auto& formatting = sections.front();
    // The credit model goes first and throws on invalid settings, in which case the formatter and
    // the regions are not updated from this record. An absent mode is enough for that, since it
    // reads as empty.
    CreditFormatModel::initialize(formatting.child("settings").child("CreditsFormatter"));
    utils::TextFormat::initialize(formatting);
    utils::RegionIndex::initialize(formatting.child("regions"));
}

}  // namespace brx::corvid::games::dataTypes
