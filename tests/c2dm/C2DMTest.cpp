#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "c2dm/C2DM.hpp"
#include "c2dm/C2DMErrorEvent.hpp"
#include "c2dm/C2DMRegistrationEvent.hpp"
#include "platform/native/NativeValue.hpp"
#include "platform/system/DeviceDescription.hpp"
#include "support/ErrorText.hpp"
#include "support/ScriptedExtensions.hpp"

namespace pocketforge::c2dm {
namespace {

using platform::lang::Any;
using test_support::ScriptedContext;
using test_support::ScriptedExtensions;

// What a listener heard: "type:payload", none for a registration event without an id.
struct Heard {
    std::vector<std::string> events;

    void listenTo(IC2DM& c2dm) {
        for (const auto type : {C2DMRegistrationEvent::REGISTERED, C2DMRegistrationEvent::UNREGISTERED}) {
            c2dm.addEventListener(type, [this](platform::events::Event& event) {
                const auto& registration = event.as<C2DMRegistrationEvent>();
                events.push_back(event.type() + ":" + registration.registrationId().value_or("<none>"));
            });
        }
        c2dm.addEventListener(C2DMErrorEvent::ERROR, [this](platform::events::Event& event) {
            events.push_back(event.type() + ":" + event.as<C2DMErrorEvent>().errorCode());
        });
    }
};

void setManufacturer(const char* maker) {
    platform::system::DeviceDescription device;
    device.manufacturer = maker;
    platform::system::DeviceDescription::setCurrent(device);
}

class C2DMTest : public ::testing::Test {
protected:
    C2DMTest() { C2DM::forgetSharedContext(); }
    ~C2DMTest() override {
        C2DM::forgetSharedContext();
        platform::system::DeviceDescription::setCurrent({});
    }

    void provideNativeSide() { extensions.provide("com.pocketforge.c2dm", "c2dm"); }

    ScriptedExtensions extensions;
};

TEST_F(C2DMTest, WithoutANativeSideEveryCallDoesNothingAndTheGettersGiveTheirEmptyAnswers) {
    C2DM c2dm;
    c2dm.initialize();

    EXPECT_EQ(extensions.requests(),
              (std::vector<ScriptedExtensions::Request>{{"com.pocketforge.c2dm", "c2dm"}}));
    EXPECT_TRUE(extensions.contexts().empty());
    c2dm.register_("sender");
    c2dm.unregister();
    c2dm.setEnabled(true);
    EXPECT_FALSE(c2dm.enabled());
    EXPECT_EQ(c2dm.referrer(), std::optional<std::string>(""));
    EXPECT_EQ(c2dm.getName(), "C2DM");
}

TEST_F(C2DMTest, BeforeInitializeNothingReachesTheNativeSide) {
    provideNativeSide();
    C2DM c2dm;
    c2dm.register_("sender");
    c2dm.unregister();
    c2dm.setEnabled(true);
    EXPECT_FALSE(c2dm.enabled());
    EXPECT_EQ(c2dm.referrer(), std::optional<std::string>(""));
    EXPECT_TRUE(extensions.requests().empty());
}

TEST_F(C2DMTest, AfterInitializeEachOperationCallsItsNativeFunction) {
    provideNativeSide();
    C2DM c2dm;
    c2dm.initialize();
    ScriptedContext& native = extensions.context();

    c2dm.register_("sender-42");
    c2dm.unregister();
    c2dm.setEnabled(false);
    ASSERT_EQ(native.functionsCalled(), (std::vector<std::string>{"register", "unregister", "setEnabled"}));
    EXPECT_EQ(native.calls()[0].arguments.at(0).as<std::string>("register"), "sender-42");
    EXPECT_TRUE(native.calls()[1].arguments.empty());
    EXPECT_FALSE(native.calls()[2].arguments.at(0).as<bool>("setEnabled"));
}

TEST_F(C2DMTest, EnabledTakesTheNativeResultAsABoolean) {
    provideNativeSide();
    C2DM c2dm;
    c2dm.initialize();
    const struct {
        Any answer;
        bool enabled;
    } cases[] = {{true, true},           {false, false},
                 {Any(), false},         {std::int32_t{1}, true},
                 {0.0, false},           {std::string("no"), true},
                 {std::string(), false}, {platform::native::Object{}, true}};
    for (const auto& c : cases) {
        extensions.context().answer("getEnabled", c.answer);
        EXPECT_EQ(c2dm.enabled(), c.enabled) << c.answer.typeText();
    }
}

TEST_F(C2DMTest, ReferrerIsTheNativeResultWhenItIsTextOtherwiseNone) {
    provideNativeSide();
    C2DM c2dm;
    c2dm.initialize();
    const struct {
        Any answer;
        std::optional<std::string> referrer;
    } cases[] = {{std::string("utm_source=lobby"), "utm_source=lobby"},
                 {std::string(), ""},
                 {std::int32_t{7}, std::nullopt},
                 {Any(), std::nullopt}};
    for (const auto& c : cases) {
        extensions.context().answer("getReferrer", c.answer);
        EXPECT_EQ(c2dm.referrer(), c.referrer) << c.answer.typeText();
    }
}

TEST_F(C2DMTest, AnErrorOfANativeCallReachesTheCallerUnchanged) {
    provideNativeSide();
    C2DM c2dm;
    c2dm.initialize();
    extensions.context().fail("register", "no account on the device");
    EXPECT_EQ(test_support::errorText([&] { c2dm.register_("sender"); }), "no account on the device");
}

TEST_F(C2DMTest, StatusLevelsBecomeTheWrappersEventsOnALaterTurn) {
    provideNativeSide();
    C2DM c2dm;
    Heard heard;
    heard.listenTo(c2dm);
    c2dm.initialize();
    ScriptedContext& native = extensions.context();

    native.sendStatus("APA91b-id", "registered");
    native.sendStatus("", "registered");
    native.sendStatus("APA91b-id", "unregistered");
    native.sendStatus("SERVICE_NOT_AVAILABLE", "error");
    EXPECT_TRUE(heard.events.empty());
    ScriptedExtensions::turn();

    EXPECT_EQ(heard.events,
              (std::vector<std::string>{"registered:APA91b-id", "registered:", "unregistered:APA91b-id",
                                        "error:SERVICE_NOT_AVAILABLE"}));
}

TEST_F(C2DMTest, AnUnknownStatusLevelRaisesTheStatedError) {
    provideNativeSide();
    C2DM c2dm;
    c2dm.initialize();
    extensions.context().sendStatus("x", "Registered");
    EXPECT_EQ(test_support::errorText([] { ScriptedExtensions::turn(); }),
              "Received unknown event type from C2DM extension: Registered");
}

TEST_F(C2DMTest, ASecondInitializeChangesNothingAndEventsStayWithTheFirstObject) {
    provideNativeSide();
    C2DM first;
    C2DM second;
    Heard heardFirst;
    Heard heardSecond;
    heardFirst.listenTo(first);
    heardSecond.listenTo(second);
    first.initialize();
    first.initialize();
    second.initialize();
    EXPECT_EQ(extensions.requests().size(), 1U);

    // The second object is initialised too: its calls reach the one context.
    second.register_("sender");
    EXPECT_EQ(extensions.context().functionsCalled(), std::vector<std::string>{"register"});

    extensions.context().sendStatus("id-1", "registered");
    ScriptedExtensions::turn();
    EXPECT_EQ(heardFirst.events, std::vector<std::string>{"registered:id-1"});
    EXPECT_TRUE(heardSecond.events.empty());
}

TEST_F(C2DMTest, AStatusEventAfterTheCreatingObjectIsReleasedIsDropped) {
    provideNativeSide();
    auto creator = std::make_unique<C2DM>();
    creator->initialize();
    C2DM survivor;
    Heard heard;
    heard.listenTo(survivor);
    extensions.context().sendStatus("id-1", "registered");
    creator.reset();

    ScriptedExtensions::turn();
    EXPECT_TRUE(heard.events.empty());
    // The process stays initialised: the survivor still reaches the native side.
    EXPECT_TRUE(survivor.referrer() == std::nullopt);
}

TEST_F(C2DMTest, IsSupportedWhenTheManufacturerNamesAndroidInAnyCase) {
    const struct {
        const char* manufacturer;
        bool supported;
    } cases[] = {{"Android", true},  {"ANDROID", true}, {"samsung (android)", true}, {"aNdRoId", true},
                 {"Desktop", false}, {"", false},       {"andro id", false}};
    C2DM c2dm;
    for (const auto& c : cases) {
        setManufacturer(c.manufacturer);
        EXPECT_EQ(c2dm.isSupported(), c.supported) << c.manufacturer;
    }
    provideNativeSide();
    c2dm.initialize();
    setManufacturer("Android");
    EXPECT_TRUE(c2dm.isSupported());
}

TEST(C2DMEventsTest, ClonesCopyTypePayloadAndFlags) {
    const C2DMRegistrationEvent registered(C2DMRegistrationEvent::REGISTERED, "id-9", true, true);
    const auto registeredCopy = registered.clone();
    EXPECT_EQ(registeredCopy->type(), "registered");
    EXPECT_EQ(registeredCopy->as<C2DMRegistrationEvent>().registrationId(),
              std::optional<std::string>("id-9"));
    EXPECT_TRUE(registeredCopy->bubbles());
    EXPECT_TRUE(registeredCopy->cancelable());

    const C2DMRegistrationEvent unregistered(C2DMRegistrationEvent::UNREGISTERED);
    EXPECT_EQ(unregistered.clone()->as<C2DMRegistrationEvent>().registrationId(), std::nullopt);
    EXPECT_FALSE(unregistered.bubbles());
    EXPECT_FALSE(unregistered.cancelable());

    const C2DMErrorEvent error(C2DMErrorEvent::ERROR, "AUTHENTICATION_FAILED");
    const auto errorCopy = error.clone();
    EXPECT_EQ(errorCopy->type(), "error");
    EXPECT_EQ(errorCopy->as<C2DMErrorEvent>().errorCode(), "AUTHENTICATION_FAILED");
    EXPECT_FALSE(errorCopy->bubbles());
    EXPECT_FALSE(errorCopy->cancelable());
}

}  // namespace
}  // namespace pocketforge::c2dm
