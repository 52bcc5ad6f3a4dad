/*
 * Resolves texts that may stand for strings of the host's table; unmarked text returns before the
 * host is asked.
 */
#include "games/components/ui/TranslationUtils.hpp"

#include "games/framework/CorvidReference.hpp"
#include "platform/host/ILocalized.hpp"

namespace brx::corvid::games::components::ui {

namespace {
constexpr char STRING_ID_MARK = '@';
}  // namespace

std::string TranslationUtils::lookupTranslatedString(std::string_view text) {
    // Being its own default, an unknown "@foo" returns as "@foo", not as the bare "foo" the host
    // answers.
    return lookupTranslatedStringOrDefault(text, text);
}

std::string TranslationUtils::lookupTranslatedStringOrDefault(std::string_view text,
                                                              std::string_view defaultText) {
    // The empty test must come first, since front() on an empty view is undefined.
    if (text.empty() || text.front() != STRING_ID_MARK) {
        return std::string(text);
    }
    const std::string_view id = text.substr(1);
    // The host answers an id it does not know with the id itself.
    std::string found = framework::CorvidReference::corvid().localized().getStringFromId(id);
    // A string whose text equals its id counts as unknown too.
    if (found == id) {
        return std::string(defaultText);
    }
    return found;
}

}  // namespace brx::corvid::games::components::ui
