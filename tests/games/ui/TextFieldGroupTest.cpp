/*
 * Checks how a group holds its text fields at a shared scale while their texts change, and how
 * fields join and leave it. Most tests wrap glyph fields of a chosen maximum width in bridges, add
 * them to the fixture's group and set texts; a text too wide makes its field shrink, and the group
 * answers that resize by moving the other members or by putting the field back. The expected
 * scales come from dividing the maximum width by the text's width at scale 1. The last two tests
 * stand apart: one covers a bridge's listener on its field, the other the static index that hands
 * out groups by id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/components/ui/resizeable/StringTextFieldBridge.hpp"
#include "games/components/ui/resizeable/TextFieldGroup.hpp"
#include "games/components/ui/resizeable/TextFieldGroupIndex.hpp"
#include "games/events/TextFieldChangedEvent.hpp"
#include "games/events/TextFieldLifecycleEvent.hpp"
#include "games/ui/GlyphFixture.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::components::ui::resizeable::StringTextFieldBridge;
using brx::corvid::games::components::ui::resizeable::TextFieldGroup;
using brx::corvid::games::components::ui::resizeable::TextFieldGroupIndex;
using brx::corvid::games::events::TextFieldChangedEvent;
using brx::corvid::games::events::TextFieldLifecycleEvent;
using brx::corvid::games::interfaces::IResizableComponentText;
using Fields = std::vector<std::shared_ptr<IResizableComponentText>>;

// Members are glyph fields in the standard font, where each digit is 20 px wide: "11111" is 100 px.
class TextFieldGroupTest : public GlyphFixture {
protected:
    // maxSize is the widest the text may get in pixels, so with 70 the 100 px of five digits need
    // 0.7. A minScale of 0 puts no lower bound of the member's own on the scale.
    std::shared_ptr<StringTextFieldBridge> member(const std::string& id, int maxSize, double minScale = 0) {
        return std::make_shared<StringTextFieldBridge>(id, string(maxSize, minScale));
    }
    static std::string digits(int count) { return std::string(static_cast<std::size_t>(count), '1'); }

    // Built directly and not through TextFieldGroupIndex, so each test starts with an empty group.
    TextFieldGroup group{"G"};
};

TEST_F(TextFieldGroupTest, MembersFollowTheReferenceAndTheGroupRescalesWhenItFitsBetter) {
    const auto a = member("A", 70);
    const auto b = member("B", 80);
    group.addTextField(a);
    group.addTextField(b);
    // Nothing has shrunk yet, but the first field to join already counts as the reference, and the
    // second does not replace it.
    EXPECT_EQ(group.lastScaled(), a);

    a->setText(digits(5));  // needs 0.7
    EXPECT_DOUBLE_EQ(a->scaleValue(), 0.7);
    EXPECT_DOUBLE_EQ(b->scaleValue(), 0.7);
    EXPECT_EQ(group.lastScaled(), a);

    b->setText(digits(5));  // needs 0.8, and is put back to the group's 0.7
    EXPECT_DOUBLE_EQ(b->scaleValue(), 0.7);
    EXPECT_EQ(group.lastScaled(), a);

    // Three digits are 60 px of A's 70. B's 100 px in 80 px is then the tightest fit left, which
    // gives 80 / 100 = 0.8.
    a->setText(digits(3));  // fits at 1: the group moves to what B needs
    EXPECT_DOUBLE_EQ(a->scaleValue(), 0.8);
    EXPECT_DOUBLE_EQ(b->scaleValue(), 0.8);
    EXPECT_EQ(group.lastScaled(), b);
    EXPECT_DOUBLE_EQ(group.lastScaledValue(), 0.8);
}

// The group's minimum is the largest of its members' own. C fits at 55 / 100 = 0.55, which its own
// 0.5 would allow, but B's 0.6 decides.
TEST_F(TextFieldGroupTest, NoMemberGoesBelowTheLargestMinimumOfTheGroup) {
    const auto a = member("A", 1000, 0.5);
    const auto b = member("B", 1000, 0.6);
    const auto c = member("C", 55, 0.5);
    for (const auto& field : {a, b, c}) {
        group.addTextField(field);
    }
    EXPECT_DOUBLE_EQ(group.minScale(), 0.6);
    c->setText(digits(5));  // shrinks itself to 0.55
    EXPECT_DOUBLE_EQ(c->scaleValue(), 0.6);
    // Holding C at the minimum must not pull down the members that fit.
    EXPECT_DOUBLE_EQ(a->scaleValue(), 1);
    EXPECT_DOUBLE_EQ(b->scaleValue(), 1);
}

// The minimum applies to the reference scale too: a member put back to the reference, and a member
// joining, never go below it.
TEST_F(TextFieldGroupTest, TheReferenceScaleIsRaisedToTheMinimumWithTheScaleApplied) {
    const auto a = member("A", 100, 0.6);
    const auto b = member("B", 40);
    group.addTextField(a);
    group.addTextField(b);
    b->setText(digits(5));  // would be 0.4
    EXPECT_DOUBLE_EQ(b->scaleValue(), 0.6);
    // Eight digits are 160 px and 100 / 160 is 0.625, expected as 0.62. That is above the minimum,
    // so B rises from 0.6 along with the new reference A.
    a->setText(digits(8));  // 0.62, taken by B
    EXPECT_DOUBLE_EQ(b->scaleValue(), 0.62);
    a->setText(digits(1));  // A fits; B's fit is 0.4, raised to 0.6
    EXPECT_DOUBLE_EQ(a->scaleValue(), 0.6);
    EXPECT_DOUBLE_EQ(group.lastScaledValue(), 0.6);
    EXPECT_EQ(group.lastScaled(), b);

    a->setText(digits(6));  // 0.83, put back to the reference
    EXPECT_DOUBLE_EQ(a->scaleValue(), 0.6);
    // Late has no text and no minimum of its own, so its 0.6 can come only from the group's
    // reference.
    const auto late = member("Late", 1000);
    group.addTextField(late);
    EXPECT_DOUBLE_EQ(late->scaleValue(), 0.6);
}

TEST_F(TextFieldGroupTest, AnEmptiedMemberDoesNotHoldTheGroupDown) {
    const auto a = member("A", 70);
    const auto b = member("B", 80);
    group.addTextField(a);
    group.addTextField(b);
    a->setText(digits(5));
    b->setText(digits(5));
    b->setText("");
    a->setText(digits(3));
    EXPECT_DOUBLE_EQ(a->scaleValue(), 1);
    EXPECT_DOUBLE_EQ(b->scaleValue(), 1);
    EXPECT_EQ(group.lastScaled(), nullptr);
}

TEST_F(TextFieldGroupTest, AJoiningFieldTakesTheReferenceScaleSilently) {
    const auto a = member("A", 70);
    group.addTextField(a);
    a->setText(digits(5));
    // B is wide enough for anything here, so a scale of 0.7 can come only from joining. The
    // listener is attached before the join, so that a RESIZED event sent by it would be counted.
    const auto b = member("B", 1000);
    int heard = 0;
    b->addEventListener(TextFieldChangedEvent::RESIZED, [&](platform::events::Event&) { ++heard; });
    group.addTextField(b);
    group.addTextField(b);
    EXPECT_DOUBLE_EQ(b->scaleValue(), 0.7);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(group.fields(), (Fields{a, b})) << "each member once";
}

TEST_F(TextFieldGroupTest, WhenEveryMemberFitsTheGroupHasNoReferenceUntilOneShrinks) {
    const auto a = member("A", 70);
    const auto b = member("B", 80);
    group.addTextField(a);
    group.addTextField(b);
    a->setText(digits(5));
    a->setText(digits(1));
    EXPECT_DOUBLE_EQ(a->scaleValue(), 1);
    EXPECT_DOUBLE_EQ(b->scaleValue(), 1);
    EXPECT_EQ(group.lastScaled(), nullptr);

    // With no reference to compare against, B's 80 / 100 makes it the reference at once, and A
    // follows although its single digit fits.
    b->setText(digits(5));
    EXPECT_EQ(group.lastScaled(), b);
    EXPECT_DOUBLE_EQ(a->scaleValue(), 0.8);
}

TEST_F(TextFieldGroupTest, MembersLeaveByRemovalOrDisposalNoticeAndOthersKeepTheirOrder) {
    const auto a = member("A", 70);
    const auto b = member("B", 70);
    const auto c = member("C", 70);
    for (const auto& field : {a, b, c}) {
        group.addTextField(field);
    }
    group.removeTextField(*b);
    EXPECT_EQ(group.fields(), (Fields{a, c}));
    // Removing a field that never joined must change nothing.
    const auto stranger = member("S", 70);
    group.removeTextField(*stranger);
    EXPECT_EQ(group.fields(), (Fields{a, c}));

    // The event is sent by hand while C is still alive, so it is the notice itself, not the end of
    // the object, that takes C out of the group.
    TextFieldLifecycleEvent disposed(TextFieldLifecycleEvent::DISPOSED);
    c->dispatchEvent(disposed);
    EXPECT_EQ(group.fields(), Fields{a});
    // B would need 0.7 for this text; if the group still listened to B, A would drop to 0.7 as
    // well.
    b->setText(digits(5));
    EXPECT_DOUBLE_EQ(a->scaleValue(), 1) << "a former member is not heard";
}

// A field lives on in the display list after its bridge: its resizes must not reach the bridge.
TEST_F(TextFieldGroupTest, AFieldThatOutlivesItsBridgeNoLongerCallsIt) {
    // The inner braces end the bridge while the field lives on. The bridge has to take its
    // listener off the field as it goes, or the resize at the end would call into a destroyed
    // object.
    const auto field = string(100, 0);
    { const StringTextFieldBridge gone("gone", field); }
    EXPECT_FALSE(field->hasEventListener(TextFieldChangedEvent::RESIZED));
    field->resize(0.5);
}

TEST_F(TextFieldGroupTest, TheIndexMakesEachGroupOnceAndKeepsTheFirstOfAnId) {
    const auto first = TextFieldGroupIndex::getGroup("index-test");
    EXPECT_EQ(TextFieldGroupIndex::getGroup("index-test"), first);
    EXPECT_EQ(first->id(), "index-test");
    // Neither a second group under a known id nor null may displace the first, since callers may
    // already hold that group and have put fields in it.
    TextFieldGroupIndex::addGroup(std::make_shared<TextFieldGroup>("index-test"));
    TextFieldGroupIndex::addGroup(nullptr);
    EXPECT_EQ(TextFieldGroupIndex::getGroup("index-test"), first);
    const auto added = std::make_shared<TextFieldGroup>("index-added");
    TextFieldGroupIndex::addGroup(added);
    EXPECT_EQ(TextFieldGroupIndex::getGroup("index-added"), added);
}

}  // namespace
}  // namespace ui_test
