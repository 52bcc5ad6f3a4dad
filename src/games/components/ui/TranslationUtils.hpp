#pragma once

#include <string>
#include <string_view>

namespace brx::corvid::games::components::ui {

// Texts beginning with "@" name a string of the host's string table.
class TranslationUtils {
public:
    TranslationUtils() = delete;

    // A text without the "@" comes back unchanged and is never looked up; so does an id the host
    // does not know, "@" included.
    static std::string lookupTranslatedString(std::string_view text);
    // As lookupTranslatedString, but an unknown id gives `defaultText`.
    static std::string lookupTranslatedStringOrDefault(std::string_view text, std::string_view defaultText);
};

}  // namespace brx::corvid::games::components::ui
