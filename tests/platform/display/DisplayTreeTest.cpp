/*
 * Checks how display containers hold their children: order, indexes, moves between parents,
 * lookup, default names and ownership. Most tests start from one parent with three named children
 * and compare the resulting list of names, which shows both membership and stacking order. The
 * refused operations are also followed by a look at the tree, which has to be unchanged. The last
 * tests build their own nodes, since they concern names and lifetimes rather than order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DisplayTreeFixture.hpp"
#include "support/ErrorText.hpp"

namespace display_test {
namespace {

using test_support::errorText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lists the names in child order, index 0 first, so one comparison covers both which children are
// there and how they stack.
std::vector<std::string> names(const DisplayObjectContainer& container) {
    std::vector<std::string> found;
    for (const auto& child : container.children()) {
        found.push_back(child->name());
    }
    return found;
}

// box > a, b, c
class TreeTest : public testing::Test {
protected:
    void SetUp() override {
        // The tests below rely on these indexes: a is 0, b is 1 and c is 2.
        for (const auto& child : {a, b, c}) {
            parent->addChild(child);
        }
    }

    std::shared_ptr<Sprite> parent = sprite("box");
    std::shared_ptr<Sprite> a = sprite("a");
    std::shared_ptr<Sprite> b = sprite("b");
    std::shared_ptr<Sprite> c = sprite("c");
};

TEST_F(TreeTest, ChildrenStackInTheOrderTheyAreAddedAndInsertedAtAnIndex) {
    const auto d = parent->addChildAt(sprite("d"), 1);
    // An index equal to the count is allowed when inserting and means the end; here it is 4, after
    // d has gone in.
    const auto e = parent->addChildAt(sprite("e"), parent->numChildren());

    EXPECT_THAT(names(*parent), ElementsAre("a", "d", "b", "c", "e"));
    EXPECT_EQ(parent->numChildren(), 5);
    EXPECT_EQ(parent->getChildAt(1), d);
    EXPECT_EQ(parent->getChildIndex(*e), 4);
    EXPECT_EQ(d->parent(), parent);
    EXPECT_EQ(a->root(), parent);
}

TEST_F(TreeTest, BadIndexesAreOutOfRange) {
    // With three children, inserting accepts 0 to 3, so 4 is the first bad index, while reading,
    // removing and moving accept only 0 to 2.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"addChildAt -1", [&] { parent->addChildAt(sprite("x"), -1); }},
        {"addChildAt past the end", [&] { parent->addChildAt(sprite("x"), 4); }},
        {"getChildAt -1", [&] { parent->getChildAt(-1); }},
        {"getChildAt count", [&] { parent->getChildAt(3); }},
        {"removeChildAt count", [&] { parent->removeChildAt(3); }},
        {"setChildIndex count", [&] { parent->setChildIndex(*a, 3); }},
        {"swapChildrenAt count", [&] { parent->swapChildrenAt(0, 3); }},
        {"removeChildren past the end", [&] { parent->removeChildren(0, 3); }},
        {"removeChildren backwards", [&] { parent->removeChildren(2, 1); }},
    };
    for (const auto& [what, action] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THROW(action(), std::out_of_range);
        // A refused call must leave the children as they were, and the next row depends on that
        // too.
        EXPECT_THAT(names(*parent), ElementsAre("a", "b", "c"));
    }
    EXPECT_THAT(errorText([&] { parent->getChildAt(7); }), HasSubstr("index 7"));
}

TEST_F(TreeTest, NodesThatAreNotChildrenAreRefusedByName) {
    const auto stranger = sprite("stranger");
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"removeChild", [&] { parent->removeChild(stranger); }},
        {"getChildIndex", [&] { parent->getChildIndex(*stranger); }},
        {"setChildIndex", [&] { parent->setChildIndex(*stranger, 0); }},
        {"swapChildren", [&] { parent->swapChildren(*a, *stranger); }},
    };
    // Each action runs twice, once for its message and once for its exception type, which works
    // because a refusal changes nothing.
    for (const auto& [what, action] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THAT(errorText(action), HasSubstr("\"stranger\" is not one of its children"));
        EXPECT_THROW(action(), std::invalid_argument);
    }
    // Empty pointers are refused with the same exception type as strangers.
    EXPECT_THROW(parent->removeChild(std::shared_ptr<Sprite>()), std::invalid_argument);
    EXPECT_THROW(parent->addChild(std::shared_ptr<Sprite>()), std::invalid_argument);
}

TEST_F(TreeTest, ANodeCannotBeAddedToItselfOrBelowItself) {
    // Two levels down, so the refusal has to look beyond direct children.
    const auto grandchild = a->addChild(sprite("grandchild"));

    EXPECT_THAT(errorText([&] { parent->addChild(parent); }),
                HasSubstr("to itself or to one of its descendants"));
    EXPECT_THROW(a->addChild(parent), std::invalid_argument);
    EXPECT_THROW(grandchild->addChild(parent), std::invalid_argument);
    // A stage is refused as a child even though it is unrelated to this tree.
    EXPECT_THROW(parent->addChild(Stage::create()), std::invalid_argument);

    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_THAT(names(*parent), ElementsAre("a", "b", "c"));
}

TEST_F(TreeTest, AddingANodeElsewhereMovesIt) {
    const auto other = sprite("other");
    // No removeChild is needed first: adding takes b out of its old parent, so a node never has
    // two.
    other->addChild(b);

    EXPECT_THAT(names(*parent), ElementsAre("a", "c"));
    EXPECT_THAT(names(*other), ElementsAre("b"));
    EXPECT_EQ(b->parent(), other);
}

TEST_F(TreeTest, AddingAChildAgainOnlyMovesItWithoutEvents) {
    Log log;
    record(*a, Event::ADDED, log);
    record(*a, Event::REMOVED, log);

    parent->addChild(a);
    EXPECT_THAT(names(*parent), ElementsAre("b", "c", "a"));
    parent->addChildAt(a, 0);
    EXPECT_THAT(names(*parent), ElementsAre("a", "b", "c"));
    // The index is checked while a still counts among the three children, so 3 is valid and means
    // the end.
    parent->addChildAt(a, 3);
    EXPECT_THAT(names(*parent), ElementsAre("b", "c", "a"));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(TreeTest, ReorderingKeepsTheOtherChildrenInOrder) {
    const auto d = parent->addChild(sprite("d"));

    // The index is the child's final position: taking a out leaves b, c, d, and putting it in at 2
    // gives b, c, a, d.
    parent->setChildIndex(*a, 2);
    EXPECT_THAT(names(*parent), ElementsAre("b", "c", "a", "d"));
    parent->setChildIndex(*d, 0);
    EXPECT_THAT(names(*parent), ElementsAre("d", "b", "c", "a"));
    // Only the two named children trade places; b and c between them stay put.
    parent->swapChildren(*d, *a);
    EXPECT_THAT(names(*parent), ElementsAre("a", "b", "c", "d"));
    parent->swapChildrenAt(1, 2);
    EXPECT_THAT(names(*parent), ElementsAre("a", "c", "b", "d"));
}

TEST_F(TreeTest, RemovalDetachesTheChild) {
    EXPECT_EQ(parent->removeChild(b), b);
    // b has already gone, but a is still at index 0.
    EXPECT_EQ(parent->removeChildAt(0), a);

    EXPECT_THAT(names(*parent), ElementsAre("c"));
    EXPECT_EQ(a->parent(), nullptr);
    // A detached node is its own root.
    EXPECT_EQ(b->root(), b);
}

TEST_F(TreeTest, RemoveChildrenTakesAnInclusiveRangeOrEverything) {
    parent->addChild(sprite("d"));
    // Both ends are included, so 1 and 2 take b and c out of a, b, c, d.
    parent->removeChildren(1, 2);
    EXPECT_THAT(names(*parent), ElementsAre("a", "d"));
    EXPECT_EQ(b->parent(), nullptr);

    parent->removeChildren();
    EXPECT_THAT(names(*parent), IsEmpty());
    // Without arguments an empty container is accepted, although an explicit range past the end
    // throws.
    EXPECT_NO_THROW(parent->removeChildren());
}

TEST_F(TreeTest, FindsChildrenByNameAndDescendantsByContainment) {
    // Shares its name with b but sits at a higher index, so the lookup by name returns b.
    const auto twin = parent->addChild(sprite("b"));
    const auto grandchild = c->addChild(sprite("grandchild"));

    EXPECT_EQ(parent->getChildByName("b"), b);
    // The name search stays among direct children, whereas contains goes down the whole tree.
    EXPECT_EQ(parent->getChildByName("grandchild"), nullptr);

    // A container counts as containing itself.
    EXPECT_TRUE(parent->contains(parent.get()));
    EXPECT_TRUE(parent->contains(grandchild.get()));
    EXPECT_FALSE(a->contains(b.get()));
    EXPECT_FALSE(c->contains(parent.get()));
    EXPECT_FALSE(parent->contains(nullptr));
    EXPECT_TRUE(parent->contains(twin.get()));
}

TEST(NodeNameTest, NodesAreNamedInstanceNFromOneCounterUntilNamed) {
    const auto first = Shape::create();
    const auto second = Sprite::create();
    // The counter is shared by nodes made in other tests, so the starting number is read from the
    // first name instead of being assumed.
    const int n = std::stoi(first->name().substr(std::string("instance").size()));

    EXPECT_EQ(first->name(), "instance" + std::to_string(n));
    EXPECT_EQ(second->name(), "instance" + std::to_string(n + 1));
    second->setName("chip");
    EXPECT_EQ(second->name(), "chip");
}

TEST(OwnershipTest, ContainersOwnTheirChildrenAndNotTheOtherWayRound) {
    auto parent = sprite("parent");
    // A weak pointer watches the child without keeping it alive, so after this statement the
    // parent holds the only lasting reference.
    std::weak_ptr<Sprite> child = parent->addChild(sprite("child"));
    const auto survivor = parent->addChild(sprite("survivor"));

    ASSERT_FALSE(child.expired());
    // The locked pointer and the returned one are temporaries that end with this statement, so the
    // child is destroyed here.
    parent->removeChild(child.lock());
    EXPECT_TRUE(child.expired());

    // survivor is also held by the test and outlives its parent; its parent link must then read as
    // null and not dangle.
    parent.reset();
    EXPECT_EQ(survivor->parent(), nullptr);
    EXPECT_EQ(survivor->root(), survivor);
}

}  // namespace
}  // namespace display_test
