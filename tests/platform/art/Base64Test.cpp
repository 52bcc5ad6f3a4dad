#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/art/Base64.hpp"

namespace platform::art::detail {
namespace {

std::optional<std::string> decoded(std::string_view text) {
    std::optional<std::vector<std::uint8_t>> bytes = Base64::decode(text);
    return bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

TEST(Base64Test, DecodesWithOrWithoutPaddingAndSkipsWhiteSpace) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TWE", "Ma"},
        {"TQ==", "M"},
        {"TQ", "M"},
        {"  TW\nFu\r\n\tTQ==  ", "ManM"},
        {"+/+/", "\xFB\xFF\xBF"},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(decoded(text), bytes) << text;
    }
}

TEST(Base64Test, RefusesWhatIsNotBase64) {
    for (std::string_view text : {"TWF*", "T", "TWFuT", "TQ=x", "TQ===", "=TQ", "TQ=", "T===", "TW-u"}) {
        EXPECT_EQ(decoded(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace platform::art::detail
