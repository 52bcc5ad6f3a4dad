#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lang/Error.hpp"
#include "platform/native/NativeValue.hpp"
#include "support/ScriptedExtensions.hpp"
#include "velmar/HostResponseValues.hpp"
#include "velmar/VelmarPluginHost.hpp"

namespace pocketforge::velmar {
namespace {

using platform::lang::Any;
using platform::native::Bytes;
using platform::native::Object;
using test_support::ScriptedContext;
using test_support::ScriptedExtensions;

constexpr const char* extensionId = "com.pocketforge.velmar";

Object result(std::int32_t code, Any value = {}) {
    Object fields{{"code", code}};
    if (value.hasValue()) {
        fields["value"] = std::move(value);
    }
    return fields;
}

// The message and error id of what `action` throws; {"", -1} when it throws nothing.
template <class Action>
std::pair<std::string, int> raised(Action&& action) {
    try {
        action();
    } catch (const platform::lang::Error& error) {
        return {error.what(), error.errorID()};
    }
    return {"", -1};
}

struct RecordingCallback final : IPluginCallback {
    explicit RecordingCallback(std::string name, std::vector<std::string>* heard)
        : name(std::move(name)), heard(heard) {}
    void handleEvent(const std::string& code, const std::string& level) override {
        heard->push_back(name + " " + code + " " + level);
        if (onEvent) {
            onEvent();
        }
    }
    std::string name;
    std::vector<std::string>* heard;
    std::function<void()> onEvent;
};

class VelmarPluginHostTest : public ::testing::Test {
protected:
    VelmarPluginHostTest() {
        extensions.provide(extensionId, "",
                           [](ScriptedContext& native) { native.answer("initManager", result(0)); });
    }

    std::unique_ptr<VelmarPluginHost> makeHost() {
        auto host = std::make_unique<VelmarPluginHost>("cert.pem", "/data/plugins");
        native = &extensions.context(extensions.contexts().size() - 1);
        return host;
    }

    std::shared_ptr<RecordingCallback> loadPlugin(VelmarPluginHost& host, std::int32_t id, std::string name) {
        auto callback = std::make_shared<RecordingCallback>(std::move(name), &heard);
        native->answer("load", result(0, id));
        EXPECT_EQ(host.load("plugin.bin", "signature", callback), id);
        return callback;
    }

    ScriptedExtensions extensions;
    ScriptedContext* native = nullptr;
    std::vector<std::string> heard;
};

TEST(VelmarPluginHostUnsupportedTest, WithoutANativeSideTheConstructorRaisesTheNotSupportedError) {
    ScriptedExtensions extensions;
    EXPECT_EQ(
        raised([] { VelmarPluginHost host("a", "b"); }),
        std::make_pair(
            std::string("com.pocketforge.velmar native extension is not supported on this platform."), 0));
    EXPECT_EQ(extensions.requests(), (std::vector<ScriptedExtensions::Request>{{extensionId, ""}}));
}

TEST_F(VelmarPluginHostTest, TheConstructorStartsTheManagerWithItsTwoTexts) {
    const auto host = makeHost();
    ASSERT_EQ(native->functionsCalled(), std::vector<std::string>{"initManager"});
    EXPECT_EQ(native->calls()[0].arguments.at(0).as<std::string>("first"), "cert.pem");
    EXPECT_EQ(native->calls()[0].arguments.at(1).as<std::string>("second"), "/data/plugins");
}

TEST_F(VelmarPluginHostTest, AManagerThatFailsToStartMakesNoHostAndReleasesTheContext) {
    const struct {
        Any answer;
        int errorId;
    } cases[] = {{result(HostResponseValues::CertificateLoadError), 3}, {Any(), 0}, {Object{}, 0}};
    for (const auto& c : cases) {
        extensions.provide(extensionId, "",
                           [&](ScriptedContext& context) { context.answer("initManager", c.answer); });
        EXPECT_EQ(raised([] { VelmarPluginHost host("a", "b"); }),
                  std::make_pair(std::string("VelmarPluginHost::initManager failed"), c.errorId));
        EXPECT_TRUE(extensions.contexts().back()->released());
    }
}

// Every operation's native call and arguments, and its error when the call fails.
TEST_F(VelmarPluginHostTest, EachOperationCallsItsFunctionAndRaisesItsErrorOnFailure) {
    const auto host = makeHost();
    auto callback = std::make_shared<RecordingCallback>("p", &heard);
    const struct {
        const char* function;
        std::function<void()> operation;
        std::vector<std::string> arguments;
        std::string failure;
    } cases[] = {
        {"load",
         [&] { host->load("one", "two", callback); },
         {"one", "two"},
         "VelmarPluginHost::Plugin load() failed: 5"},
        {"invoke",
         [&] { host->invoke(3, "method", "{}"); },
         {"3", "method", "{}"},
         "VelmarPluginHost::Plugin invoke() failed: 5"},
        {"clearData", [&] { host->clearData(3); }, {"3"}, "VelmarPluginHost::Plugin clearData() failed"},
        {"getResponseType",
         [&] { host->getResponseType(3); },
         {"3"},
         "VelmarPluginHost::Plugin invoke() failed with code"},
        {"getJSONResponse",
         [&] { host->getJSONResponse(3); },
         {"3"},
         "VelmarPluginHost::Plugin invoke() failed with code"},
        {"getBinaryResponse",
         [&] { host->getBinaryResponse(3); },
         {"3"},
         "VelmarPluginHost::Plugin invoke() failed with code"},
    };
    for (const auto& c : cases) {
        native->answer(c.function, result(HostResponseValues::PluginVerificationError));
        const std::size_t before = native->calls().size();
        EXPECT_EQ(raised(c.operation), std::make_pair(c.failure, 5)) << c.function;
        ASSERT_EQ(native->calls().size(), before + 1);
        const auto& call = native->calls().back();
        EXPECT_EQ(call.function, c.function);
        std::vector<std::string> arguments;
        for (const auto& argument : call.arguments) {
            arguments.push_back(argument.is<std::int32_t>() ? std::to_string(*argument.tryAs<std::int32_t>())
                                                            : argument.as<std::string>(c.function));
        }
        EXPECT_EQ(arguments, c.arguments) << c.function;

        native->answer(c.function, result(HostResponseValues::OK));
        EXPECT_EQ(raised(c.operation).second, -1) << c.function;
    }
}

TEST_F(VelmarPluginHostTest, EveryResultCodeButOkFailsWithThatCodeAsErrorId) {
    const auto host = makeHost();
    for (std::int32_t code = HostResponseValues::UnknownError; code <= HostResponseValues::BadPlugin;
         ++code) {
        native->answer("load", result(code, std::int32_t{12}));
        EXPECT_EQ(raised([&] { host->load("a", "b", nullptr); }),
                  std::make_pair("VelmarPluginHost::Plugin load() failed: " + std::to_string(code), code));
    }
}

TEST_F(VelmarPluginHostTest, NoResultOrAResultWithoutACodeFailsWithTheCodeZero) {
    const auto host = makeHost();
    for (const Any& answer : {Any(), Any(Object{{"value", std::int32_t{4}}}), Any(std::string("0"))}) {
        native->answer("invoke", answer);
        EXPECT_EQ(raised([&] { host->invoke(1, "m", "a"); }),
                  std::make_pair(std::string("VelmarPluginHost::Plugin invoke() failed: 0"), 0))
            << answer.typeText();
    }
}

TEST_F(VelmarPluginHostTest, ResultsTakeTheValueOnlyWhenItHasTheExpectedKind) {
    const auto host = makeHost();
    const auto loadGives = [&](Any value) {
        native->answer("load", result(0, std::move(value)));
        return host->load("a", "b", nullptr);
    };
    EXPECT_EQ(loadGives(std::int32_t{17}), 17);
    EXPECT_EQ(loadGives(17.0), 17);
    EXPECT_EQ(loadGives(17.5), 0);
    EXPECT_EQ(loadGives(std::string("17")), 0);
    EXPECT_EQ(loadGives(Any()), 0);

    const std::function<std::optional<std::string>()> textOperations[] = {
        [&] { return host->invoke(1, "m", "a"); }, [&] { return host->getResponseType(1); },
        [&] { return host->getJSONResponse(1); }};
    const char* textFunctions[] = {"invoke", "getResponseType", "getJSONResponse"};
    for (std::size_t i = 0; i < std::size(textFunctions); ++i) {
        native->answer(textFunctions[i], result(0, std::string("{\"ok\":true}")));
        EXPECT_EQ(textOperations[i](), std::optional<std::string>("{\"ok\":true}")) << textFunctions[i];
        native->answer(textFunctions[i], result(0, std::int32_t{1}));
        EXPECT_EQ(textOperations[i](), std::nullopt) << textFunctions[i];
        native->answer(textFunctions[i], result(0));
        EXPECT_EQ(textOperations[i](), std::nullopt) << textFunctions[i];
    }

    native->answer("getBinaryResponse", result(0, Bytes{1, 2, 255}));
    EXPECT_EQ(host->getBinaryResponse(1), std::optional<Bytes>(Bytes{1, 2, 255}));
    native->answer("getBinaryResponse", result(0, std::string("bytes")));
    EXPECT_EQ(host->getBinaryResponse(1), std::nullopt);
}

TEST_F(VelmarPluginHostTest, StatusEventsReachThePluginTheirCodeNames) {
    const auto host = makeHost();
    loadPlugin(*host, 7, "seven");
    loadPlugin(*host, 0, "zero");
    loadPlugin(*host, -3, "minus3");
    // The wrapped value of 99999999999 in 32 bits: a prefix that does not fit names no plug-in.
    loadPlugin(*host, 1215752191, "wrapped");
    const struct {
        const char* code;
        const char* heard;  // "" when no callback is called
    } cases[] = {
        {"7:done", "seven done status"},
        {"7:a:b", "seven a:b status"},
        {"done", ""},
        {"9:done", ""},
        {"7x:late", "seven late status"},
        {" 7:spaced", "seven spaced status"},
        {"abc:zero", "zero zero status"},
        {":empty", "zero empty status"},
        {"-3:neg", "minus3 neg status"},
        {"+7:plus", "seven plus status"},
        {"99999999999:big", ""},
        {"2147483648:big", ""},
        {"7:", "seven  status"},
    };
    for (const auto& c : cases) {
        heard.clear();
        native->sendStatus(c.code, "status");
        EXPECT_TRUE(heard.empty()) << "delivered inside the call: " << c.code;
        ScriptedExtensions::turn();
        EXPECT_EQ(heard, c.heard[0] ? std::vector<std::string>{c.heard} : std::vector<std::string>{})
            << c.code;
    }
}

TEST_F(VelmarPluginHostTest, TheTableKeepsTheLastCallbackOfAnIdThroughFailuresAndClearData) {
    const auto host = makeHost();
    loadPlugin(*host, 4, "first");
    loadPlugin(*host, 4, "second");
    native->answer("load", result(HostResponseValues::PluginLoadError, std::int32_t{4}));
    EXPECT_EQ(
        raised([&] { host->load("a", "b", std::make_shared<RecordingCallback>("failed", &heard)); }).second,
        4);
    native->answer("clearData", result(0));
    host->clearData(4);

    native->sendStatus("4:ping", "level");
    ScriptedExtensions::turn();
    EXPECT_EQ(heard, std::vector<std::string>{"second ping level"});
}

TEST_F(VelmarPluginHostTest, ACallbackThatReplacesItselfWhileHandlingItsEventRunsToItsEnd) {
    const auto host = makeHost();
    auto first = loadPlugin(*host, 2, "first");
    RecordingCallback* raw = first.get();
    first.reset();  // the table holds the only reference
    raw->onEvent = [&] {
        native->answer("load", result(0, std::int32_t{2}));
        host->load("again", "b", std::make_shared<RecordingCallback>("second", &heard));
        heard.push_back("after load");
    };
    native->sendStatus("2:go", "status");
    native->sendStatus("2:go", "status");
    ScriptedExtensions::turn();
    EXPECT_EQ(heard, (std::vector<std::string>{"first go status", "after load", "second go status"}));
}

TEST_F(VelmarPluginHostTest, AfterDisposeCallsRaiseAnErrorAndQueuedEventsAreDropped) {
    auto host = makeHost();
    loadPlugin(*host, 1, "one");
    native->sendStatus("1:queued", "status");
    host->dispose();
    EXPECT_TRUE(native->released());
    ScriptedExtensions::turn();
    EXPECT_TRUE(heard.empty());

    const std::size_t callsBefore = native->calls().size();
    EXPECT_EQ(raised([&] { host->load("a", "b", nullptr); }),
              std::make_pair(std::string("VelmarPluginHost::load() called after dispose()"), 0));
    EXPECT_EQ(raised([&] { host->invoke(1, "m", "a"); }).first,
              "VelmarPluginHost::invoke() called after dispose()");
    EXPECT_EQ(raised([&] { host->getBinaryResponse(1); }).first,
              "VelmarPluginHost::getBinaryResponse() called after dispose()");
    EXPECT_EQ(native->calls().size(), callsBefore);
    host->dispose();
}

TEST_F(VelmarPluginHostTest, AHostReleasedWithoutDisposeReleasesItsContextAndHearsNothingMore) {
    auto host = makeHost();
    loadPlugin(*host, 1, "one");
    native->sendStatus("1:queued", "status");
    host.reset();
    EXPECT_TRUE(native->released());
    ScriptedExtensions::turn();
    EXPECT_TRUE(heard.empty());
}

TEST_F(VelmarPluginHostTest, ACallbackMayDisposeTheHostWhileItsEventIsRouted) {
    auto host = makeHost();
    auto callback = loadPlugin(*host, 1, "one");
    callback->onEvent = [&] { host.reset(); };
    native->sendStatus("1:first", "status");
    native->sendStatus("1:second", "status");
    ScriptedExtensions::turn();
    EXPECT_EQ(heard, std::vector<std::string>{"one first status"});
}

}  // namespace
}  // namespace pocketforge::velmar
