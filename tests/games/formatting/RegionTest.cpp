/*
 * Checks how a region keeps its text fields in one common format. Fields report overflow and
 * underflow as events; the first overflow marks the region and makes the other members reformat,
 * and the mark is lifted only when no overflow is outstanding and a test of the members finds that
 * the normal format fits. The fake fields write each "reformat" and "test" request into a shared
 * log, so the order of calls can be compared. The later tests cover the index that builds regions
 * from XML, applies lock overrides and connects fields to regions by id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/events/TextFieldChangedEvent.hpp"
#include "games/events/TextFieldLifecycleEvent.hpp"
#include "games/formatting/FakeTextField.hpp"
#include "games/utils/Region.hpp"
#include "games/utils/RegionIndex.hpp"
#include "platform/xml/Document.hpp"

namespace formatting_test {
namespace {

using brx::corvid::games::events::TextFieldLifecycleEvent;
using brx::corvid::games::utils::Region;
using brx::corvid::games::utils::RegionIndex;
using Log = std::vector<std::string>;

// A region "R" overflowing into coins with members a, b and c.
class RegionTest : public ::testing::Test {
protected:
    RegionTest() {
        for (const auto* id : {"a", "b", "c"}) {
            // This vector is what keeps the fields alive; the region does not own its members.
            fields.push_back(FakeTextField::make(id, log));
            region.addField(fields.back());
        }
    }

    // The bounds-checked at() makes a wrong index throw instead of reading past the end. Indexes
    // shift once a test erases a field.
    FakeTextField& field(std::size_t index) { return *fields.at(index); }

    // Declared first and so destroyed last, since the fields hold on to it and write into it.
    Log log;
    Region region{"R", "1", ""};
    std::vector<std::shared_ptr<FakeTextField>> fields;
};

// The member that reports, b, is not told to reformat; only a and c are. A further report while
// the region is marked raises the count from 1 to 2 and asks nobody for anything.
TEST_F(RegionTest, FirstOverflowMarksAndReformatsTheOthersASecondOnlyCounts) {
    field(1).overflow();
    EXPECT_TRUE(region.overflowing());
    EXPECT_EQ(log, (Log{"reformat a", "reformat c"}));
    EXPECT_EQ(region.overflowCount(), 1u);

    log.clear();
    field(2).overflow();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(region.overflowCount(), 2u);
}

// The count goes 2, 1, 0. Reaching 1 does nothing; reaching 0 tests the members, and as they all
// fit, the mark is lifted and everyone reformats, including the member that reported.
TEST_F(RegionTest, OneOfTwoUnderflowsKeepsTheMarkTheLastReTestsEveryMember) {
    field(0).overflow();
    field(1).overflow();
    log.clear();

    field(0).underflow();
    EXPECT_TRUE(region.overflowing());
    EXPECT_TRUE(log.empty());

    field(1).underflow();
    EXPECT_FALSE(region.overflowing());
    EXPECT_EQ(log, (Log{"test a", "test b", "test c", "reformat a", "reformat b", "reformat c"}));
}

// A count of 0 is not enough to lift the mark. Here c would still overflow in the normal format,
// so the region stays as it is and no member reformats, which avoids switching back and forth.
TEST_F(RegionTest, LastUnderflowKeepsTheMarkWhileAMemberWouldOverflowInTheNormalFormat) {
    field(0).overflow();
    field(2).wouldOverflow = true;
    log.clear();

    field(0).underflow();
    EXPECT_TRUE(region.overflowing());
    EXPECT_EQ(log, (Log{"test a", "test b", "test c"}));
}

// c would overflow in the normal format but never overflows itself while the region is overflowing, so
// it never reports, and never sends the underflow that a count of it would wait for.
TEST_F(RegionTest, MarkIsClearedOnceNoMemberWouldOverflowEvenIfOneWasNeverMarked) {
    field(2).wouldOverflow = true;
    field(0).overflow();
    field(0).underflow();
    ASSERT_TRUE(region.overflowing());

    field(2).wouldOverflow = false;  // its text changed and fits again
    // The count goes from 0 to 1 and back again, and it is the return to 0 that starts a new test
    // of the members. This time c fits, so the mark goes.
    field(0).overflow();
    log.clear();
    field(0).underflow();

    EXPECT_FALSE(region.overflowing());
    EXPECT_EQ(region.overflowCount(), 0u);
    EXPECT_EQ(log, (Log{"test a", "test b", "test c", "reformat a", "reformat b", "reformat c"}));
}

// A member that reformats into an overflow of its own, inside the first member's report.
TEST_F(RegionTest, NestedOverflowDuringTheReformatOnlyCounts) {
    field(0).onReformat = [this] { field(0).overflow(); };
    field(1).overflow();
    EXPECT_EQ(log, (Log{"reformat a", "reformat c"}));
    EXPECT_EQ(region.overflowCount(), 2u);
}

// Members are counted, not reports, so two reports from a are settled by a single underflow.
TEST_F(RegionTest, RepeatedOverflowOfOneMemberNeedsOneUnderflow) {
    field(0).overflow();
    field(0).overflow();
    field(0).underflow();
    EXPECT_FALSE(region.overflowing());
}

TEST_F(RegionTest, FieldAddedTwiceIsListedTwiceButHeardOnce) {
    region.addField(fields[0]);
    EXPECT_EQ(region.fields().size(), 4u);
    field(1).overflow();
    // The reformat follows the member list, in which a now stands first and last, so it is asked
    // twice.
    EXPECT_EQ(log, (Log{"reformat a", "reformat c", "reformat a"}));
    field(0).overflow();
    EXPECT_EQ(region.overflowCount(), 2u);
}

// The region skips a member that has been released, and a region that is destroyed takes its
// listeners off fields that live on.
TEST_F(RegionTest, AGoneMemberIsSkippedAndARegionGoneStopsListening) {
    fields.erase(fields.begin());  // "a" is released by its holder
    field(0).overflow();           // now "b"
    EXPECT_EQ(log, (Log{"reformat c"}));

    auto kept = fields[0];
    {
        Region other("S", "1", "");
        other.addField(kept);
    }
    // The field still belongs to the fixture's region, but the destroyed one must not be called.
    EXPECT_NO_THROW(kept->overflow());
}

// A copy is handed out through a base pointer, so the cast shows that clone() keeps the derived
// type. The two flags after the type are bubbling and cancelling, in that order.
TEST(TextFieldNotices, CopyKeepsTypeAndFlagsAndPrintsInTheEventForm) {
    TextFieldChangedEvent changed(TextFieldChangedEvent::RESIZED, false, true);
    const auto copy = changed.clone();
    EXPECT_NE(dynamic_cast<TextFieldChangedEvent*>(copy.get()), nullptr);
    EXPECT_EQ(copy->type(), "TextFieldChangedEvent/type/resized");
    EXPECT_TRUE(copy->cancelable());
    EXPECT_EQ(
        copy->toString(),
        "[TextFieldChangedEvent type=\"TextFieldChangedEvent/type/resized\" bubbles=false cancelable=true "
        "eventPhase=0]");

    TextFieldLifecycleEvent disposed(TextFieldLifecycleEvent::DISPOSED);
    EXPECT_NE(dynamic_cast<TextFieldLifecycleEvent*>(disposed.clone().get()), nullptr);
    EXPECT_EQ(disposed.toString(),
              "[TextFieldLifecycleEvent type=\"TextFieldLifecycleEvent/type/disposed\" bubbles=false "
              "cancelable=false eventPhase=0]");
}

class RegionIndexTest : public ::testing::Test {
protected:
    // The index is static, so regions and overrides from an earlier test would otherwise still be
    // there.
    void SetUp() override { RegionIndex::kill(); }
    void TearDown() override { RegionIndex::kill(); }

    static platform::xml::Node xml(std::string_view text) {
        return platform::xml::Document::parse(text).root();
    }

    // The id "win" appears twice with different attributes, which tells replacing apart from
    // merging.
    static constexpr std::string_view regions = R"(<regions>
        <region id="balance" overflowFormat="1" lockedFormat="2"/>
        <region id="bet" overflowFormat="2"/>
        <region id="win" lockedFormat="2"/>
        <region id="win" overflowFormat="1"/>
    </regions>)";
};

TEST_F(RegionIndexTest, BuildsRegionsWithAbsentAttributesEmptyAndALaterIdReplacing) {
    RegionIndex::initialize(xml(regions));
    const auto balance = RegionIndex::getRegion("balance");
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->id(), "balance");
    EXPECT_EQ(balance->overflowFormat(), "1");
    EXPECT_EQ(balance->lockedFormat(), "2");
    EXPECT_EQ(RegionIndex::getRegion("bet")->lockedFormat(), "");
    // The second "win" replaces the first as a whole: its missing lock reads as "" and does not
    // inherit "2".
    EXPECT_EQ(RegionIndex::getRegion("win")->lockedFormat(), "");
    EXPECT_EQ(RegionIndex::getRegion("win")->overflowFormat(), "1");
    EXPECT_FALSE(RegionIndex::getRegion("none"));
}

// Overrides are applied while regions are built. "balance" changes from "2" to "1", "bet" stays
// without a lock, and an override for an id that has no region does not create one.
TEST_F(RegionIndexTest, OverridesReplaceNonEmptyLocksOfRegionsBuiltAfterThem) {
    RegionIndex::setRegionOverrides(xml(R"(<regionOverrides>
        <region id="balance" lockedFormat="1"/>
        <region id="bet" lockedFormat=""/>
        <region id="unknown" lockedFormat="1"/>
    </regionOverrides>)"));
    RegionIndex::initialize(xml(regions));
    EXPECT_EQ(RegionIndex::getRegion("balance")->lockedFormat(), "1");
    EXPECT_EQ(RegionIndex::getRegion("bet")->lockedFormat(), "");
    EXPECT_FALSE(RegionIndex::getRegion("unknown"));

    RegionIndex::setRegionOverrides(
        xml(R"(<regionOverrides><region id="bet" lockedFormat="1"/></regionOverrides>)"));
    // Regions that already exist keep their lock; the new overrides show only after the next
    // initialize().
    EXPECT_EQ(RegionIndex::getRegion("bet")->lockedFormat(), "");
    RegionIndex::initialize(xml(regions));
    EXPECT_EQ(RegionIndex::getRegion("balance")->lockedFormat(),
              "2");  // the later overrides replaced the first
    EXPECT_EQ(RegionIndex::getRegion("bet")->lockedFormat(), "1");
}

// Joining a region that does not exist is quietly ignored and leaves no listener on the field.
TEST_F(RegionIndexTest, NoElementGivesNoRegionsAndFieldsJoinNone) {
    RegionIndex::initialize(platform::xml::Node());
    Log log;
    const auto field = FakeTextField::make("a", log);
    RegionIndex::addField("balance", field);
    EXPECT_FALSE(RegionIndex::getRegion("balance"));
    EXPECT_FALSE(field->hasEventListener(TextFieldChangedEvent::OVERFLOWED));
}

TEST_F(RegionIndexTest, AddFieldJoinsTheNamedRegionAndKillDropsRegionsAndOverrides) {
    RegionIndex::setRegionOverrides(
        xml(R"(<regionOverrides><region id="bet" lockedFormat="1"/></regionOverrides>)"));
    RegionIndex::initialize(xml(regions));
    Log log;
    const auto field = FakeTextField::make("a", log);
    RegionIndex::addField("bet", field);
    field->overflow();
    EXPECT_TRUE(RegionIndex::getRegion("bet")->overflowing());

    RegionIndex::kill();
    EXPECT_FALSE(RegionIndex::getRegion("bet"));
    EXPECT_FALSE(field->hasEventListener(TextFieldChangedEvent::OVERFLOWED));
    RegionIndex::initialize(xml(regions));
    // An override surviving kill() would give "1" here.
    EXPECT_EQ(RegionIndex::getRegion("bet")->lockedFormat(), "");
}

}  // namespace
}  // namespace formatting_test
