/*
 * Checks the two base classes that give objects a textual description and a table of operations
 * callable by name, and the error types of the engine. Small derived classes set their description
 * in the constructor and add to the table; dispose() clears the description, which then shows in
 * later texts.
 */
#include <gtest/gtest.h>

#include "games/base/BaseClass.hpp"
#include "games/base/BaseEventDispatcherClass.hpp"
#include "games/errors/PageServerError.hpp"
#include "support/ErrorText.hpp"

namespace {

using brx::corvid::games::base::BaseClass;
using platform::lang::Any;

class Counter : public BaseClass {
public:
    Counter() {
        setClassDescription("brx.corvid.games.utils.Counter");
        // Captures this, so the operation works on this very object. Calling it without an
        // argument throws from at(), and an argument that is not an int is refused by as().
        registerMethod("add", [this](Arguments& args) {
            total += args.at(0).as<int>("add's argument");
            return Any{total};
        });
    }
    void dispose() override {
        disposed = true;
        // The base call must stay, since it is what empties the description.
        BaseClass::dispose();
    }
    int total = 0;
    bool disposed = false;
};

// The class name is the part after the last dot of the path.
TEST(BaseClass, DescriptionGivesTextFormPathAndName) {
    Counter counter;
    EXPECT_EQ(counter.toString(), "[brx.corvid.games.utils.Counter]");
    EXPECT_EQ(counter.classPath(), "brx.corvid.games.utils.Counter");
    EXPECT_EQ(counter.className(), "Counter");
    counter.dispose();
    EXPECT_EQ(counter.toString(), "[]");
}

// "toString" and "dispose" work without being registered by Counter, while "total" is a mere field
// and cannot be reached by name. The error shows "[]" because the object was disposed just before.
TEST(BaseClass, CallMethodReachesOnlyTheOperationsInTheTable) {
    Counter counter;
    EXPECT_EQ(counter.callMethod("add", {Any{5}}).as<int>("result"), 5);
    EXPECT_EQ(counter.callMethod("toString").as<std::string>("result"), "[brx.corvid.games.utils.Counter]");
    counter.callMethod("dispose");
    EXPECT_TRUE(counter.disposed);
    EXPECT_EQ(test_support::errorText([&] { counter.callMethod("total"); }),
              "ERROR: No operation [total] in []");
}

TEST(Errors, PageServerErrorIsAGameEngineErrorWithMessageAndId) {
    using brx::corvid::games::errors::GameEngineError;
    using brx::corvid::games::errors::PageServerError;
    // Caught as the base type, so the test also proves the inheritance that general handlers rely
    // on.
    try {
        throw PageServerError("bad page", 7);
    } catch (const GameEngineError& error) {
        EXPECT_STREQ(error.what(), "bad page");
        EXPECT_EQ(error.errorID(), 7);
    }
    EXPECT_STREQ(GameEngineError().what(), "");
    EXPECT_EQ(GameEngineError().errorID(), 0);
}

}  // namespace

namespace {

using brx::corvid::games::base::BaseEventDispatcherClass;

class Announcer : public BaseEventDispatcherClass {
public:
    Announcer() { setClassDescription("brx.corvid.games.utils.Announcer"); }
};

// The dispatcher variant must behave like BaseClass, including the empty description after
// "dispose" is called by name.
TEST(BaseEventDispatcherClass, DispatchesEventsAndKeepsTheSameDescriptionRules) {
    Announcer announcer;
    int heard = 0;
    announcer.addEventListener(platform::events::Event::CHANGE, [&](platform::events::Event&) { ++heard; });
    platform::events::Event change(platform::events::Event::CHANGE);
    announcer.dispatchEvent(change);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(announcer.className(), "Announcer");
    announcer.callMethod("dispose");
    EXPECT_EQ(announcer.toString(), "[]");
}

}  // namespace
