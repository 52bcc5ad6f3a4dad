/*
 * Checks a queue that can move chosen items to its front, and the manager that fills such a queue
 * with files of views at a level. Plain queue operations run against five lettered items, the
 * manager's selections against nine listings from three views that share files. The manager builds
 * on the queue: it picks items by name, view or level and brings them forward, hands them out one
 * by one as the current item, and keeps counts that have to stay right when an item leaves through
 * the queue directly. Most cases compare the whole order or its beginning, so a lost or misplaced
 * item shows up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "games/components/loader/BlockLoaderQueueManager.hpp"
#include "games/components/loader/Queue.hpp"
#include "support/ErrorText.hpp"

namespace loader_test {
namespace {

using brx::corvid::games::components::loader::BlockLoaderQueueItem;
using brx::corvid::games::components::loader::BlockLoaderQueueManager;
using brx::corvid::games::components::loader::Queue;

using Item = std::shared_ptr<BlockLoaderQueueItem>;

// "view/file/level" of each item, in queue order.
std::vector<std::string> order(const BlockLoaderQueueManager::BlockQueue::Ordered& items) {
    // Reads id, name and type, which hold the view, the file and the level in that order, as the
    // three constructor arguments are given.
    std::vector<std::string> names;
    for (const auto& item : items) {
        names.push_back(item->id() + "/" + item->name() + "/" + item->type());
    }
    return names;
}

// Items a..e of view V at level mustHave.
struct Letters {
    // Keeps each item in a vector as well as in the queue, so a case can name an item by its first
    // position, items[3] being "d", however the queue has been rearranged since.
    Letters() {
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            items.push_back(std::make_shared<BlockLoaderQueueItem>("V", name, "mustHave"));
            queue.enqueue(items.back());
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& item : queue.queue()) {
            result.push_back(item->name());
        }
        return result;
    }
    // Stays in the order a to e; only the queue is changed by the operations.
    std::vector<Item> items;
    Queue<BlockLoaderQueueItem> queue;
};

// Each case runs one operation and compares both its return value and the complete order that
// results.
TEST(QueueTest, EachOperationMovesOrRemovesAsItSaysAndTellsWhetherAnythingHappened) {
    const Item stranger = std::make_shared<BlockLoaderQueueItem>("V", "x", "mustHave");
    struct Case {
        const char* name;
        std::function<bool(Letters&)> operation;
        bool result;
        std::vector<std::string> after;
    };
    // The return value does not mean the same thing everywhere. Jumping to the front from position
    // 0 moves nothing and gives false, while reprioritising by index gives true for any non-empty
    // list, even when {7} holds no valid position and the order stays as it was.
    const std::vector<Case> cases{
        {"jump by reference",
         [](Letters& l) { return l.queue.jumpByReference(l.items[3]); },
         true,
         {"d", "a", "b", "c", "e"}},
        {"jump by reference, not queued",
         [&](Letters& l) { return l.queue.jumpByReference(stranger); },
         false,
         {"a", "b", "c", "d", "e"}},
        {"jump by index", [](Letters& l) { return l.queue.jumpByIndex(4); }, true, {"e", "a", "b", "c", "d"}},
        {"jump by index 0 moves nothing",
         [](Letters& l) { return l.queue.jumpByIndex(0); },
         false,
         {"a", "b", "c", "d", "e"}},
        {"jump by index past the end",
         [](Letters& l) { return l.queue.jumpByIndex(5); },
         false,
         {"a", "b", "c", "d", "e"}},
        {"jump by negative index",
         [](Letters& l) { return l.queue.jumpByIndex(-1); },
         false,
         {"a", "b", "c", "d", "e"}},
        {"reprioritise by reference keeps the list's order",
         [&](Letters& l) {
             // Items e, x, b, e: x is not queued and is passed over, and the second mention of e
             // adds nothing. So e and b lead, and a, c, d follow in their old order.
             return l.queue.reprioritiseByReference({l.items[4], stranger, l.items[1], l.items[4]});
         },
         true,
         {"e", "b", "a", "c", "d"}},
        {"reprioritise by reference, none queued",
         [&](Letters& l) { return l.queue.reprioritiseByReference({stranger}); },
         false,
         {"a", "b", "c", "d", "e"}},
        {"reprioritise by index skips bad positions",
         [](Letters& l) {
             // Positions refer to the order before the call: 3 is d and 1 is b, while 9 and -2 are
             // skipped. If they were looked up again after d had moved, 1 would mean a instead.
             return l.queue.reprioritiseByIndex({3, 9, -2, 1});
         },
         true,
         {"d", "b", "a", "c", "e"}},
        {"reprioritise by index, only bad positions",
         [](Letters& l) { return l.queue.reprioritiseByIndex({7}); },
         true,
         {"a", "b", "c", "d", "e"}},
        {"reprioritise by index, empty list",
         [](Letters& l) { return l.queue.reprioritiseByIndex({}); },
         false,
         {"a", "b", "c", "d", "e"}},
        {"remove by reference",
         [](Letters& l) { return l.queue.removeByReference(l.items[2]); },
         true,
         {"a", "b", "d", "e"}},
        {"remove by reference, not queued",
         [&](Letters& l) { return l.queue.removeByReference(stranger); },
         false,
         {"a", "b", "c", "d", "e"}},
        {"remove by index", [](Letters& l) { return l.queue.removeByIndex(0); }, true, {"b", "c", "d", "e"}},
        {"remove by index past the end",
         [](Letters& l) { return l.queue.removeByIndex(5); },
         false,
         {"a", "b", "c", "d", "e"}},
    };
    for (const auto& c : cases) {
        // Each case gets its own queue, since the operations change it and the expected orders all
        // start from a to e.
        Letters letters;
        EXPECT_EQ(c.operation(letters), c.result) << c.name;
        EXPECT_EQ(letters.names(), c.after) << c.name;
    }
}

// Walks one queue through its life: filled, partly emptied, cleared and at last disposed.
TEST(QueueTest, PositionsLookupsAndTheEndsOfItsLife) {
    Letters letters;
    const Item stranger = std::make_shared<BlockLoaderQueueItem>("V", "x", "mustHave");
    // enqueue() returns the zero-based position of the new item, here 5 because five items were
    // queued before it.
    EXPECT_EQ(letters.queue.enqueue(stranger), 5);
    EXPECT_EQ(letters.queue.getIndex(letters.items[2]), 2);
    EXPECT_EQ(letters.queue.getObject(5), stranger);
    // A position outside the queue, on either side, gives a null pointer and not an error.
    EXPECT_EQ(letters.queue.getObject(6), nullptr);
    EXPECT_EQ(letters.queue.getObject(-1), nullptr);
    EXPECT_EQ(letters.queue.dequeue(), letters.items[0]);
    EXPECT_EQ(letters.queue.getIndex(letters.items[0]), -1);
    // Six items minus the one dequeued.
    EXPECT_EQ(letters.queue.length(), 5);

    // A cleared queue stays usable and simply has nothing to give; a disposed one refuses further
    // use, and even length() raises the error.
    letters.queue.clear();
    EXPECT_EQ(letters.queue.dequeue(), nullptr);
    EXPECT_EQ(letters.queue.length(), 0);

    letters.queue.dispose();
    EXPECT_EQ(test_support::errorText([&] { letters.queue.length(); }), "The queue has been disposed.");
    EXPECT_EQ(test_support::errorText([&] { letters.queue.enqueue(stranger); }),
              "The queue has been disposed.");
}

TEST(QueueTest, AnItemQueuedTwiceMovesWithBothCopiesAndNullIsRefused) {
    Letters letters;
    // The queue now holds a, b, c, d, e, b, with the same object in two places.
    letters.queue.enqueue(letters.items[1]);
    // Naming b once brings both copies forward, side by side, behind d.
    EXPECT_TRUE(letters.queue.reprioritiseByReference({letters.items[3], letters.items[1]}));
    EXPECT_EQ(letters.names(), (std::vector<std::string>{"d", "b", "b", "a", "c", "e"})) << "no copy is lost";
    // Removing takes out only the first copy, at position 1; the second then moves up into that
    // place, so the queue reads d, b, a, c, e.
    EXPECT_TRUE(letters.queue.removeByReference(letters.items[1]));
    EXPECT_EQ(letters.queue.getIndex(letters.items[1]), 1) << "the other copy stays queued";
    EXPECT_EQ(test_support::errorText([&] { letters.queue.enqueue(nullptr); }),
              "A queue holds items, not nothing.");
    // Six items less the one removed: the refused null has not been added.
    EXPECT_EQ(letters.queue.length(), 5);
}

// Two views sharing files at different levels, as a configuration lists them.
struct TwoViews {
    // S is listed by three views, twice at mustHave and once at other, and N by two views at
    // niceToHave. This overlap lets a case show whether an operation goes by file, by view or by
    // level.
    TwoViews() {
        for (const auto& [view, file, level] :
             std::vector<std::tuple<const char*, const char*, const char*>>{{"PRELOAD", "P1", "mustHave"},
                                                                            {"PRELOAD", "S", "mustHave"},
                                                                            {"BASE", "B1", "mustHave"},
                                                                            {"BASE", "S", "mustHave"},
                                                                            {"BASE", "N", "niceToHave"},
                                                                            {"FREE", "F1", "mustHave"},
                                                                            {"FREE", "N", "niceToHave"},
                                                                            {"FREE", "S", "other"},
                                                                            {"FREE", "O", "other"}}) {
            manager.add(std::make_shared<BlockLoaderQueueItem>(view, file, level));
        }
    }
    BlockLoaderQueueManager manager;
};

// Each case brings some of the nine items forward and compares only the beginning of the queue.
TEST(BlockLoaderQueueManagerTest, ReprioritisingByNameIdNameIdAndLevelBringsTheChosenItemsForward) {
    struct Case {
        const char* name;
        std::function<bool(BlockLoaderQueueManager&)> operation;
        bool result;
        // Lists the moved items and, after them, PRELOAD/P1, the original head of the queue. Its
        // place shows that the moved run ends where it should.
        std::vector<std::string> front;
    };
    const std::vector<Case> cases{
        {"by name: each id at that level, ids in list order, items in queue order",
         [](BlockLoaderQueueManager& m) {
             // S has no item at niceToHave, so it contributes nothing; N has two, and they keep
             // their queue order, BASE before FREE.
             return m.reprioritiseItemsByName({"N", "S"}, "niceToHave");
         },
         true,
         {"BASE/N/niceToHave", "FREE/N/niceToHave", "PRELOAD/P1/mustHave"}},
        {"by name: the level must match",
         [](BlockLoaderQueueManager& m) {
             // O comes before S because the list says so, although S stands earlier in the queue.
             // The S items of PRELOAD and BASE stay put, as their level is mustHave.
             return m.reprioritiseItemsByName({"O", "S"}, "other");
         },
         true,
         {"FREE/O/other", "FREE/S/other", "PRELOAD/P1/mustHave"}},
        {"by name: nothing of that id at that level",
         [](BlockLoaderQueueManager& m) { return m.reprioritiseItemsByName({"P1"}, "other"); },
         false,
         {"PRELOAD/P1/mustHave"}},
        {"by view id",
         [](BlockLoaderQueueManager& m) { return m.reprioritiseItemsByID("FREE"); },
         true,
         {"FREE/F1/mustHave", "FREE/N/niceToHave", "FREE/S/other", "FREE/O/other", "PRELOAD/P1/mustHave"}},
        {"by resource id, every level",
         [](BlockLoaderQueueManager& m) { return m.reprioritiseItemsByIDName("S"); },
         true,
         {"PRELOAD/S/mustHave", "BASE/S/mustHave", "FREE/S/other", "PRELOAD/P1/mustHave"}},
        {"by level: the first of each, in list order",
         [](BlockLoaderQueueManager& m) {
             // Only the first item of each level is taken: FREE/S for other, while FREE/O stays
             // behind. A level that no item has is skipped and does not turn the result into
             // false.
             return m.reprioritiseItemsByLevel({"other", "niceToHave", "none"});
         },
         true,
         {"FREE/S/other", "BASE/N/niceToHave", "PRELOAD/P1/mustHave"}},
        {"by index passes to the queue",
         [](BlockLoaderQueueManager& m) { return m.reprioritiseItemsByIndex({8}); },
         true,
         {"FREE/O/other", "PRELOAD/P1/mustHave"}},
    };
    for (const auto& c : cases) {
        TwoViews views;
        EXPECT_EQ(c.operation(views.manager), c.result) << c.name;
        const auto after = order(views.manager.queue());
        // Nine items before and nine after, so nothing is lost or doubled by a move. The assertion
        // also has to come before the next check, which steps front.size() items into the vector.
        ASSERT_EQ(after.size(), 9u) << c.name;
        EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + static_cast<long>(c.front.size())),
                  c.front)
            << c.name;
    }
}

// Taking an item removes it from the queue and makes it the current one in the same call.
TEST(BlockLoaderQueueManagerTest, TheNextItemBecomesCurrentAndLeavesTheQueue) {
    BlockLoaderQueueManager manager;
    EXPECT_FALSE(manager.hasQueuedItems());
    const auto first = std::make_shared<BlockLoaderQueueItem>("PRELOAD", "a", "mustHave");
    const auto second = std::make_shared<BlockLoaderQueueItem>("PRELOAD", "b", "mustHave");
    manager.add(first);
    manager.add(second);
    EXPECT_EQ(manager.getNextItem(), first);
    EXPECT_EQ(manager.current(), first);
    EXPECT_TRUE(manager.hasQueuedItems()) << "the current item does not count, the second does";
    EXPECT_EQ(manager.getNextItem(), second);
    EXPECT_FALSE(manager.hasQueuedItems());
    // Asking again when nothing is queued also clears the current item, so the last file does not
    // linger as current once the work is done.
    EXPECT_EQ(manager.getNextItem(), nullptr);
    EXPECT_EQ(manager.current(), nullptr) << "an empty queue leaves no current item";
}

// The counts behind "is this block done" follow every way an item leaves, also through the queue
// itself, and count an item under the names it joined with.
TEST(BlockLoaderQueueManagerTest, ABlockHasOtherFilesUntilTheLastOtherFileLeavesByAnyWay) {
    // Makes a new object on each call, so make("a") below is a second item for the same file, not
    // the first one queued twice.
    const auto make = [](const char* file) {
        return std::make_shared<BlockLoaderQueueItem>("V", file, "mustHave");
    };
    const Item a = make("a");
    const Item b = make("b");
    const Item c = make("c");
    BlockLoaderQueueManager manager;
    for (const Item& item : {a, make("a"), b, c, std::make_shared<BlockLoaderQueueItem>("V", "d", "other")}) {
        manager.add(item);
    }
    // For a, the other files of its block, view V at mustHave, are b and c at this point.
    EXPECT_TRUE(manager.blockHasOtherFiles(*a));
    // Goes past the manager and straight to its queue, yet the counts have to follow.
    EXPECT_TRUE(manager.blQueue().removeByReference(b));
    EXPECT_TRUE(manager.blockHasOtherFiles(*a)) << "c is left";
    // Puts c in front, so that getNextItem() takes c and leaves both items for a in the queue.
    EXPECT_TRUE(manager.reprioritiseItemsByIDName("c"));
    EXPECT_EQ(manager.getNextItem(), c);
    EXPECT_FALSE(manager.blockHasOtherFiles(*a)) << "another a and d of another level do not count";
    // Seen from c, the two queued items for a are other files. The item asked about need not be in
    // the queue itself; c has just left it.
    EXPECT_TRUE(manager.blockHasOtherFiles(*c));

    // b was taken out above, so its new name affects the counts only when it is added again, now
    // as c.
    b->setName("c");  // a renamed item that is not queued leaves the counts alone
    manager.add(b);
    // Renamed while queued. The count was made under "c" and has to be taken back under "c" when
    // the item leaves, otherwise one name would keep a count with no item behind it.
    b->setName("a");
    EXPECT_TRUE(manager.blockHasOtherFiles(*a)) << "b counts as c, the file it joined with";
    // Clearing the queue directly drops all counts at once, including the one for the item renamed
    // in between.
    manager.blQueue().clear();
    EXPECT_FALSE(manager.blockHasOtherFiles(*c));
}

}  // namespace
}  // namespace loader_test
