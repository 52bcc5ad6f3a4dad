/*
 * Maps one UTF-16 unit to a fixed name through a constant table, with a separate two-entry lookup
 * for the legacy short names. Lookups by numeric code are range-checked and then go through the
 * same table, so both routes give the same answer. An unlisted character yields nullopt, not an
 * error.
 */
#include "games/components/ui/resizeable/CharacterFriendlyName.hpp"

#include <array>
#include <stdexcept>
#include <utility>

namespace brx::corvid::games::components::ui::resizeable {

namespace {

using Names = CharacterFriendlyName;

// The size must match the number of rows: a larger one would leave rows with key 0 and an empty
// name, which would then match character 0. No key occurs twice, so the row order does not affect
// the result.
constexpr std::array<std::pair<char16_t, std::string_view>, 38> kTable{{
    {u' ', Names::SPACE},
    {u'!', Names::EXCLAMATION},
    {u'"', Names::QUOTATION},
    {u'#', Names::HASH},
    {u'%', Names::PERCENT},
    {u'&', Names::AMPERSAND},
    {u'\'', Names::APOSTROPHE},
    {u'(', Names::LEFT_PARENTHESIS},
    {u')', Names::RIGHT_PARENTHESIS},
    {u'*', Names::ASTERISK},
    {u'+', Names::PLUS},
    {u',', Names::COMMA},
    {u'-', Names::HYPHEN},
    {u'.', Names::FULL_STOP},
    {u'/', Names::FORWARD_SLASH},
    {u':', Names::COLON},
    {u';', Names::SEMICOLON},
    {u'<', Names::LESS_THAN},
    {u'>', Names::GREATER_THAN},
    {u'=', Names::EQUALS},
    {u'?', Names::QUESTION_MARK},
    {u'@', Names::AT},
    {u'[', Names::LEFT_SQUARE_BRACKET},
    {u']', Names::RIGHT_SQUARE_BRACKET},
    {u'\\', Names::BACK_SLASH},
    {u'_', Names::UNDERSCORE},
    {u'^', Names::KAPPIE},
    {u'{', Names::LEFT_CURLY_BRACKET},
    {u'}', Names::RIGHT_CURLY_BRACKET},
    {u'|', Names::PIPE},
    {u'\u2122', Names::TRADE_MARK},
    {u'\u00A9', Names::COPYRIGHT},
    {u'\u00AE', Names::REGISTERED},
    {u'$', Names::DOLLAR},
    {u'\u20AC', Names::EURO},
    {u'\u00A3', Names::POUND},
    {u'R', Names::RAND},
    {u'\u00A2', Names::COINS},
}};

}  // namespace

CharacterFriendlyName::CharacterFriendlyName() {
    throw std::runtime_error("CharacterFriendlyName is not intended to be instantiated.");
}

std::optional<std::string_view> CharacterFriendlyName::getFriendlyName(char16_t character) {
    for (const auto& [known, name] : kTable) {
        if (known == character) {
            return name;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> CharacterFriendlyName::getLegacyName(char16_t character) {
    if (character == u' ') {
        return "SP";
    }
    if (character == u'.') {
        return "FS";
    }
    return std::nullopt;
}

std::optional<std::string_view> CharacterFriendlyName::getFriendlyNameByCharCode(std::uint32_t code) {
    // Checked before the cast because char16_t keeps only the low 16 bits: 0x10020 would turn into
    // 0x0020 and be answered as "Space".
    if (code > 0xFFFF) {
        return std::nullopt;
    }
    return getFriendlyName(static_cast<char16_t>(code));
}

}  // namespace brx::corvid::games::components::ui::resizeable
