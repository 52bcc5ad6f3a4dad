/*
 * Turns the configuration's settings section into typed fields and passes two of them on. onConfig
 * gathers the section into a map of texts, converts each text, then updates GameInfoReference and
 * finally publishes. Each arrival overwrites all the fields, so a variable missing from a later
 * section falls back to its default instead of keeping the earlier value.
 */
#include "games/logicblocks/data/SettingsData.hpp"

#include <map>
#include <stdexcept>

#include "games/framework/Diplomat.hpp"
#include "games/framework/GameInfoReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::logicblocks::data {

using agents::ConfigAgentCore;
using framework::Diplomat;
using platform::lang::isExactlyTrue;
using platform::lang::textToInt32;
using platform::lang::toNumber;

namespace {

// The `val` of every `setting` of the section by its `variable`. Several `settings` elements read as
// one; a variable given twice has no sound reading, so it is refused.
std::map<std::string, std::string, std::less<>> settingValues(const ConfigAgentCore::Section& section) {
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& settings : section) {
        for (const auto& setting : settings.children("setting")) {
            // A setting without the attribute is filed under the empty name, so two of them
            // collide and are refused like any other repeat.
            const std::string_view variable = setting.attributeOr("variable", "");
            // emplace reports false for a known key even when both values are equal, so a
            // harmless-looking repeat is refused too.
            if (!values.emplace(variable, setting.attributeOr("val", "")).second) {
                throw std::runtime_error("ERROR: The setting [" + std::string(variable) +
                                         "] is given more than once.");
            }
        }
    }
    return values;
}

// A variable without a `setting` reads as empty text, which every conversion turns into its default.
std::string_view valueOf(const std::map<std::string, std::string, std::less<>>& values,
                         std::string_view variable) {
    const auto found = values.find(variable);
    // The view points into the map, which therefore has to outlive it.
    return found == values.end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace

SettingsData::SettingsData() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.data.SettingsData");
}

void SettingsData::defineServices() {
    registerService<Payload>(SERVICE_UPDATE);
    Diplomat::subscribe(this, &SettingsData::onConfig, ConfigAgentCore::PUBLISHER_NAME,
                        ConfigAgentCore::SERVICE_SETTINGS);
}

void SettingsData::onConfig(TransportLayer& record) {
    // Runs before the first assignment, so a refused section leaves the fields as they were.
    const auto values = settingValues(record.dataAs<ConfigAgentCore::Section>());
    const auto text = [&](std::string_view variable) { return valueOf(values, variable); };

    // Copied into a string of its own, because the map behind the view ends with this method.
    gametypeId_ = std::string(text("gameTypeId"));
    packetVersion_ = std::string(text("packetVersion"));
    onInterruptStopWinAnims_ = isExactlyTrue(text("onInterruptStopWinAnims"));
    doCredits_ = isExactlyTrue(text("canDoCredits"));
    doCoins_ = isExactlyTrue(text("canDoCoins"));
    doIntro_ = isExactlyTrue(text("doIntro"));
    forceStopDelays_ = textToInt32(text("forceStopDelays"));
    betChangedPrompt_ = isExactlyTrue(text("betChangedPrompt"));
    // Not-a-number compares false with everything, so callers need an explicit test for it before
    // using the time.
    skipMessageTime_ = toNumber(text("skipMessageTime"));
    minStopTime_ = textToInt32(text("minStopTime"));

    // Both optionals were filled above, so they can be dereferenced even if the variable was
    // missing; empty text is then handed on.
    framework::GameInfoReference::setGameTypeID(*gametypeId_);
    framework::GameInfoReference::setPacketVersion(*packetVersion_);

    // Comes last, so that subscribers find GameInfoReference already matching these settings.
    publish(SERVICE_UPDATE, Payload(this));
}

}  // namespace brx::corvid::games::logicblocks::data
