/*
 * Checks two type-erased holders: Delegate, which wraps a callable, and Any, which wraps a value.
 * For delegates the question is when two of them count as the same target; for Any, what a read
 * with the wrong type yields.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/lang/Any.hpp"
#include "platform/lang/Delegate.hpp"
#include "support/ErrorText.hpp"

namespace {

using platform::lang::Any;
using platform::lang::Delegate;

struct Noise {
    virtual ~Noise() = default;
    int level = 0;
};
struct Handler {
    virtual ~Handler() = default;
    // The two methods add different amounts, so a count of 1 proves that onA ran, and ran once.
    void onA(int& hits) { hits += 1; }
    void onB(int& hits) { hits += 10; }
};
// Handler is not the first base, so a Panel* and its Handler* differ in address.
struct Panel : Noise, Handler {};

TEST(Delegate, PairsAreTheSameTargetWhateverPointerNamesTheObject) {
    Panel panel;
    Panel other;
    // Both delegates must settle on one address for the object, or a target stored through one
    // pointer type would not match through the other.
    const Delegate<void(int&)> byPanel(&panel, &Handler::onA);
    const Delegate<void(int&)> byHandler(static_cast<Handler*>(&panel), &Handler::onA);

    EXPECT_TRUE(byPanel.sameTarget(byHandler));
    EXPECT_FALSE(byPanel.sameTarget(Delegate<void(int&)>(&panel, &Handler::onB)));
    EXPECT_FALSE(byPanel.sameTarget(Delegate<void(int&)>(&other, &Handler::onA)));

    int hits = 0;
    byHandler(hits);
    EXPECT_EQ(hits, 1);
}

TEST(Delegate, FunctionObjectsHaveNoIdentity) {
    int hits = 0;
    const Delegate<void(int&)> lambda([](int& h) { h += 100; });
    EXPECT_FALSE(lambda.hasIdentity());
    // Not even equal to itself, so a function object cannot be found again by comparing delegates.
    EXPECT_FALSE(lambda.sameTarget(lambda));
    lambda(hits);
    EXPECT_EQ(hits, 100);
    EXPECT_FALSE(Delegate<void(int&)>());
}

TEST(Any, ReadsBackOnlyItsOwnTypeAndNamesBothOnAMismatch) {
    const Any none;
    const Any text(std::string("seven"));
    EXPECT_FALSE(none.hasValue());
    EXPECT_TRUE(text.is<std::string>());
    EXPECT_EQ(text.as<std::string>("the text"), "seven");
    // tryAs() reports a mismatch as null, whereas as() throws with its argument opening the
    // message.
    EXPECT_EQ(text.tryAs<int>(), nullptr);
    EXPECT_EQ(test_support::errorText([&] { (void)none.as<int>("the count"); }),
              "the count is none, not int");
    EXPECT_EQ(test_support::errorText([&] { (void)Any(2.5).as<int>("the count"); }),
              "the count is double, not int");
}

}  // namespace
