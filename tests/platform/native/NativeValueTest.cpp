/*
 * Checks how runtime values convert to 32-bit integers and to truth values, and how an extension's
 * status events reach listeners. The conversions are plain calls on single values. The extension
 * test plays the native side through a scripted extension, where sent events wait until a turn is
 * run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/native/ExtensionContext.hpp"
#include "platform/native/NativeValue.hpp"
#include "platform/native/StatusEvent.hpp"
#include "support/ErrorText.hpp"
#include "support/ScriptedExtensions.hpp"

namespace platform::native {
namespace {

using lang::Any;

// The value decides, not its type: an unsigned 2147483647 and the double 5.0 convert, while
// 2147483648 is one too many and 5.5 is not whole. Strings, booleans and the empty value are
// refused, even "5" and true.
TEST(NativeValueTest, IntegersAreTheWholeNumbersOfThe32BitRange) {
    const struct {
        Any value;
        std::optional<std::int32_t> integer;
    } cases[] = {
        {std::int32_t{-7}, -7},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()},
        {std::uint32_t{2147483647}, 2147483647},
        {std::uint32_t{2147483648U}, std::nullopt},
        {5.0, 5},
        {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
        {2147483648.0, std::nullopt},
        {5.5, std::nullopt},
        {1e300, std::nullopt},
        {std::nan(""), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::string("5"), std::nullopt},
        {true, std::nullopt},
        {Any(), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(asInt32(c.value), c.integer) << c.value.typeText();
    }
}

// Empty bytes count as true, and so does the string "false", whose text is not interpreted. NaN
// and negative zero count as false.
TEST(NativeValueTest, TruthinessFollowsTheRuntime) {
    EXPECT_FALSE(isTruthy(std::nan("")));
    EXPECT_FALSE(isTruthy(-0.0));
    EXPECT_FALSE(isTruthy(std::uint32_t{0}));
    EXPECT_TRUE(isTruthy(std::uint32_t{1}));
    EXPECT_TRUE(isTruthy(Bytes{}));
    EXPECT_TRUE(isTruthy(std::string("false")));
}

TEST(ExtensionContextTest, StatusEventsArriveInOrderOnALaterTurnAndNotAfterDispose) {
    test_support::ScriptedExtensions extensions;
    extensions.provide("x", "t");
    const auto context = ExtensionContext::createExtensionContext("x", "t");
    ASSERT_NE(context, nullptr);
    // A context type the extension does not provide gives null.
    EXPECT_EQ(ExtensionContext::createExtensionContext("x", "other"), nullptr);
    std::vector<std::string> heard;
    context->addEventListener(StatusEvent::STATUS, [&](events::Event& event) {
        const auto& status = event.as<StatusEvent>();
        heard.push_back(status.code() + "/" + status.level());
    });
    auto& native = extensions.context();
    native.sendStatus("a", "1");
    native.sendStatus("b", "2");
    // Sending does not call the listener directly; both events wait for the turn below.
    EXPECT_TRUE(heard.empty());
    test_support::ScriptedExtensions::turn();
    EXPECT_EQ(heard, (std::vector<std::string>{"a/1", "b/2"}));

    native.sendStatus("c", "3");
    // Disposing comes before the turn, so the third event is still waiting and is dropped.
    context->dispose();
    test_support::ScriptedExtensions::turn();
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_TRUE(native.released());
    // A call after disposal fails with an error naming both the function and the extension.
    EXPECT_EQ(test_support::errorText([&] { context->call("f"); }),
              "native function \"f\" of the extension \"x\" called after its context was disposed");
}

}  // namespace
}  // namespace platform::native
