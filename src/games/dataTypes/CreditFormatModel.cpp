/*
 * Reads from the settings how credits are to be shown and answers static queries about it.
 * initialize fills a separate model, validates it, checks for the ruleset publisher and only then
 * hands it to the slot, so a model that fails on the way is not stored. The getters read whatever
 * the slot holds at the time of the call.
 */
#include "games/dataTypes/CreditFormatModel.hpp"

#include <stdexcept>

#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/data/CustomRuleSet.hpp"
#include "games/statics/formatting/CreditFormattingConfigMode.hpp"

namespace brx::corvid::games::dataTypes {

using statics::formatting::CreditFormattingConfigMode;

CreditFormatModel::CreditFormatModel() {
    slot_.admit();
}

// The ruleset publisher is looked up once the settings are valid: the model belongs to a module that
// has one, and its absence is reported by the broker.
void CreditFormatModel::initialize(const platform::xml::Node& settings) {
    auto model = slot_.build();
    model->mode_ = std::string(settings.attributeOr("mode", ""));
    model->default_ = std::string(settings.attributeOr("default", ""));
    // Just the exact text "1" turns currency on; "true" or a missing attribute leaves it off.
    model->useCurrency_ = settings.attributeOr("useCurrency", "") == "1";
    model->validate();
    framework::Diplomat::publisherByName(logicblocks::data::CustomRuleSet::PUBLISHER_NAME);
    slot_.set(std::move(model));
}

std::string CreditFormatModel::configuredFormattingMode() {
    const auto* model = slot_.get();
    return model ? model->mode_ : std::string();
}

std::string CreditFormatModel::defaultMode() {
    const auto* model = slot_.get();
    return model ? model->default_ : std::string();
}

bool CreditFormatModel::useCurrency() {
    const auto* model = slot_.get();
    return model && model->useCurrency_;
}

// A fixed mode needs a default equal to it: COINS with a default of CREDITS, or with none, fails.
// SWITCHABLE accepts whatever default is given, even an empty or unknown one.
void CreditFormatModel::validate() const {
    const bool fixed =
        mode_ == CreditFormattingConfigMode::COINS || mode_ == CreditFormattingConfigMode::CREDITS;
    if (!fixed && mode_ != CreditFormattingConfigMode::SWITCHABLE) {
        throw std::runtime_error("Invalid credit formatting mode supplied.");
    }
    if (fixed && default_ != mode_) {
        throw std::runtime_error("Default does not match mode " + mode_ + ".");
    }
}

}  // namespace brx::corvid::games::dataTypes
