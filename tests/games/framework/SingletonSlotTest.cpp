/*
 * Drives a slot through a class that calls admit() in its constructor and logs in its destructor.
 * Constructing it directly throws, and an instance leaving the slot dies once the slot holds its
 * successor or nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "games/base/SingletonSlot.hpp"
#include "support/ErrorText.hpp"

namespace {

using brx::corvid::games::base::SingletonSlot;
using test_support::errorText;

// A class kept in a slot. It notes, as it dies, whom the slot holds by then.
class Kept {
public:
    // Throwing here skips admit(), so the slot itself must close the guard when make() fails.
    explicit Kept(std::string name, bool fail = false) : name_(std::move(name)) {
        if (fail) {
            throw std::runtime_error("no " + name_);
        }
        slot.admit();
    }
    ~Kept() { deaths.push_back(name_ + " saw " + (slot.exists() ? slot.get()->name_ : "none")); }

    static inline SingletonSlot<Kept> slot{"Kept can not be made so"};
    // Destroyed before slot at exit, so a test must leave the slot empty, or a late death would
    // write here.
    static inline std::vector<std::string> deaths;

    std::string name_;
};

TEST(SingletonSlotTest, OnlyTheSlotConstructsEvenAfterAConstructionThatFailed) {
    EXPECT_EQ(errorText([] { Kept direct("direct"); }), "Kept can not be made so");
    EXPECT_EQ(errorText([] { Kept::slot.make("broken", true); }), "no broken");
    EXPECT_FALSE(Kept::slot.exists());
    EXPECT_EQ(errorText([] { Kept direct("direct"); }), "Kept can not be made so")
        << "a failed make leaves the guard closed";
}

TEST(SingletonSlotTest, AReplacedOrDroppedInstanceDiesAfterTheSlotHasMovedOn) {
    Kept::deaths.clear();
    Kept::slot.make("first");
    Kept::slot.make("second");
    const auto built = Kept::slot.build("third");
    EXPECT_EQ(Kept::slot.get()->name_, "second") << "build() leaves the slot as it is";
    Kept::slot.set(built);
    // No death of "third" is expected yet, since built still holds it.
    Kept::slot.reset();
    EXPECT_EQ(Kept::deaths, (std::vector<std::string>{"first saw second", "second saw third"}));
    EXPECT_FALSE(Kept::slot.exists());
}

}  // namespace
