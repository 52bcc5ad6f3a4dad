#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brx::corvid::games::components::ui::resizeable {

// Symbol-name suffixes for the characters that cannot stand in a class name. Static only.
class CharacterFriendlyName {
public:
    static constexpr std::string_view SPACE = "Space";
    static constexpr std::string_view EXCLAMATION = "Exclamation";
    static constexpr std::string_view QUOTATION = "Quotation";
    static constexpr std::string_view HASH = "Hash";
    static constexpr std::string_view PERCENT = "Percent";
    static constexpr std::string_view AMPERSAND = "Ampersand";
    static constexpr std::string_view APOSTROPHE = "Apostrophe";
    static constexpr std::string_view LEFT_PARENTHESIS = "LeftParenthesis";
    static constexpr std::string_view RIGHT_PARENTHESIS = "RightParenthesis";
    static constexpr std::string_view ASTERISK = "Asterisk";
    static constexpr std::string_view PLUS = "Plus";
    static constexpr std::string_view COMMA = "Comma";
    static constexpr std::string_view HYPHEN = "Hyphen";
    static constexpr std::string_view FULL_STOP = "FullStop";
    static constexpr std::string_view FORWARD_SLASH = "ForwardSlash";
    static constexpr std::string_view COLON = "Colon";
    static constexpr std::string_view SEMICOLON = "Semicolon";
    static constexpr std::string_view LESS_THAN = "Lessthan";
    static constexpr std::string_view GREATER_THAN = "Greaterthan";
    static constexpr std::string_view EQUALS = "Equals";
    static constexpr std::string_view QUESTION_MARK = "QuestionMark";
    static constexpr std::string_view AT = "At";
    static constexpr std::string_view LEFT_SQUARE_BRACKET = "LeftSquareBracket";
    static constexpr std::string_view RIGHT_SQUARE_BRACKET = "RightSquareBracket";
    static constexpr std::string_view BACK_SLASH = "BackSlash";
    static constexpr std::string_view UNDERSCORE = "Underscore";
    static constexpr std::string_view KAPPIE = "Kappie";
    static constexpr std::string_view LEFT_CURLY_BRACKET = "LeftCurlyBracket";
    static constexpr std::string_view RIGHT_CURLY_BRACKET = "RightCurlyBracket";
    static constexpr std::string_view PIPE = "Pipe";
    static constexpr std::string_view TRADE_MARK = "TradeMark";
    static constexpr std::string_view COPYRIGHT = "Copyright";
    static constexpr std::string_view REGISTERED = "Registered";
    static constexpr std::string_view DOLLAR = "Dollar";
    static constexpr std::string_view EURO = "Euro";
    static constexpr std::string_view POUND = "Pound";
    // The capital R doubles as the rand sign.
    static constexpr std::string_view RAND = "Rand";
    // The cent sign stands for the coins mark.
    static constexpr std::string_view COINS = "Coins";
    // Before the upper-case form of a lower-case letter.
    static constexpr std::string_view LOWER_CASE = "Lower";

    // Never instantiated.
    CharacterFriendlyName();

    // The friendly name of one UTF-16 unit, or none.
    static std::optional<std::string_view> getFriendlyName(char16_t character);
    // "SP" for a space, "FS" for a full stop, none otherwise.
    static std::optional<std::string_view> getLegacyName(char16_t character);
    static std::optional<std::string_view> getFriendlyNameByCharCode(std::uint32_t code);
};

}  // namespace brx::corvid::games::components::ui::resizeable
