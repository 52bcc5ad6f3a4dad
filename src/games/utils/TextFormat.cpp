/*
 * Keeps one shared registry in a static slot and builds formatters from its XML section when they
 * are asked for. getFormatter() looks in the cache before it scans the section, and dispose()
 * empties both and vacates the slot.
 */
#include "games/utils/TextFormat.hpp"

#include <stdexcept>
#include <utility>

#include "games/utils/CoinsFormatter.hpp"
#include "games/utils/CreditsFormatter.hpp"

namespace brx::corvid::games::utils {

TextFormat::TextFormat(platform::xml::Node formatting) : formatting_(std::move(formatting)) {
    slot_.admit();
    setClassDescription(CLASS_DESCRIPTION);
}

void TextFormat::initialize(const platform::xml::Node& formatting) {
    // The old registry goes first, so that its dispose() still finds itself in the slot and clears
    // it before the new one moves in.
    kill();
    slot_.make(formatting);
}

void TextFormat::kill() {
    // The local shared pointer keeps the registry alive while dispose() drops the slot's
    // reference.
    if (const auto registry = slot_.shared()) {
        registry->dispose();
    }
}

std::shared_ptr<interfaces::ITextFormatter> TextFormat::getFormatter(std::string_view id) {
    if (const auto found = formatters_.find(id); found != formatters_.end()) {
        return found->second;
    }
    for (const auto& format : formatting_.children("format")) {
        if (format.attributeOr("id", "") == id) {
            auto formatter = makeFormatter(format);
            // An unknown type is not cached, so each request for it scans the section again and
            // returns null.
            if (formatter) {
                formatters_.emplace(std::string(id), formatter);
            }
            return formatter;
        }
    }
    throw std::runtime_error("Formatter " + std::string(id) + " does not exist.");
}

void TextFormat::dispose() {
    formatters_.clear();
    formatting_ = {};
    BaseClass::dispose();
    // Last, since the index may hold the only reference to this registry.
    if (slot_.get() == this) {
        slot_.reset();
    }
}

std::shared_ptr<interfaces::ITextFormatter> TextFormat::makeFormatter(const platform::xml::Node& format) {
    const auto type = format.attributeOr("type", "");
    if (type == CreditsFormatter::NAME) {
        return std::make_shared<CreditsFormatter>(format);
    }
    if (type == CoinsFormatter::NAME) {
        return std::make_shared<CoinsFormatter>(format);
    }
    return nullptr;
}

}  // namespace brx::corvid::games::utils
