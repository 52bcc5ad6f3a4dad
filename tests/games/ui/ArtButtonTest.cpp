/*
 * Drives ArtButton with scripted pointer and key input and reads the outcome from two places: the
 * frame label of its art clip, which mirrors the button's state, and a counter raised by its
 * callback. Clips come from the fixture, and the button only steers the clip it is given. The
 * tests follow a button from creation through enabling, hiding and showing to disposal, and check
 * at each stage which input still reaches the callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "games/components/ui/ArtButton.hpp"
#include "platform/display/Sprite.hpp"
#include "support/ErrorText.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::components::ui::ArtButton;
using platform::display::Point;
using test_support::errorText;

constexpr std::uint32_t KEY_D = 68;
constexpr std::uint32_t KEY_S = 83;

class ArtButtonTest : public UiTest {
protected:
    // Builds a button whose callback raises the shared counter, so all buttons made here count
    // together. The callback holds a pointer to the fixture, so a button must not outlive its
    // test.
    std::unique_ptr<ArtButton> button(std::shared_ptr<platform::display::MovieClip> art, bool active = true,
                                      int shortcut = ArtButton::NO_SHORTCUT) {
        return std::make_unique<ArtButton>(
            std::move(art), [this] { ++clicks; }, active, "hit", shortcut);
    }

    int clicks = 0;
};

// Pointer scripts on a button at (0, 0) of 100 x 40: the frame after each step, and the clicks.
struct PointerCase {
    const char* name;
    std::vector<std::pair<char, Point>> steps;  // 'p'ress, 'm'ove, 'r'elease
    // One label for each step, read right after that step.
    std::vector<std::string> frames;
    int clicks;
};

TEST_F(ArtButtonTest, PressShowsDepressedAndOnlyAReleaseOnTheButtonRunsTheCallbackOnce) {
    const std::vector<PointerCase> cases{
        {"tap", {{'p', {50, 20}}, {'r', {50, 20}}}, {"Depressed", "Active"}, 1},
        {"press, leave, release outside",
         {{'p', {50, 20}}, {'m', {300, 300}}, {'r', {300, 300}}},
         {"Depressed", "Active", "Active"},
         0},
        // Menu-style: a release that ends on the button counts wherever the press began.
        {"press outside, release on it",
         {{'p', {300, 300}}, {'m', {50, 20}}, {'r', {50, 20}}},
         {"Active", "Active", "Active"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and would otherwise carry the clicks of the previous
        // case into this one.
        clicks = 0;
        const auto art = clip("uikit.Button");
        const auto subject = button(art);
        std::vector<std::string> frames;
        for (const auto& [kind, at] : c.steps) {
            if (kind == 'p') {
                input().press(at);
            } else if (kind == 'm') {
                input().move(at);
            } else {
                input().release(at);
            }
            frames.push_back(art->currentFrameLabel());
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(clicks, c.clicks);
        // The next case puts its clip at the same place, so the old art has to leave the stage to
        // keep it from taking part in the hit test.
        host->gameStage()->removeChild(art);
    }
}

TEST_F(ArtButtonTest, AReleaseOnOneButtonAfterAPressOnAnotherClicksTheOneReleasedOn) {
    // The second button needs a counter of its own, since the helper's counter could not tell
    // which button was clicked.
    int otherClicks = 0;
    const auto first = button(clip("uikit.Button", "first"));
    // Placed 100 lower, this button covers y from 100 to 140. The press at y 120 lands on it, and
    // the release at y 20 lands on the first button.
    const auto otherArt = clip("uikit.Button", "second", 0, 100);
    ArtButton other(
        otherArt, [&otherClicks] { ++otherClicks; }, true, "hit");

    input().press({50, 120});
    EXPECT_EQ(otherArt->currentFrameLabel(), "Depressed");
    input().move({50, 20});
    EXPECT_EQ(otherArt->currentFrameLabel(), "Active") << "leaving shows Active";
    input().release({50, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(ArtButtonTest, ADisabledButtonShowsInactiveIgnoresThePointerAndHidingShowsHiddenWhenTheArtHasIt) {
    const auto art = clip("uikit.Button");
    const auto subject = button(art);
    subject->disable();
    input().tap({50, 20});
    EXPECT_EQ(art->currentFrameLabel(), "Inactive");
    EXPECT_EQ(clicks, 0);

    subject->hide(true);
    EXPECT_EQ(art->currentFrameLabel(), "Hidden");
    input().tap({50, 20});
    EXPECT_EQ(clicks, 0);

    // Showing the button also enables it, even though it was disabled before it was hidden: the
    // frame goes to Active and the next tap counts.
    subject->hide(false);
    EXPECT_EQ(art->currentFrameLabel(), "Active");
    input().tap({50, 20});
    EXPECT_EQ(clicks, 1);

    host->gameStage()->removeChild(art);
    const auto plain = clip("uikit.PlainButton", "plain");
    const auto withoutHidden = button(plain);
    withoutHidden->hide(true);
    EXPECT_EQ(plain->currentFrameLabel(), "Inactive") << "a clip without a Hidden frame stays on Inactive";
    EXPECT_FALSE(withoutHidden->enabled());
}

TEST_F(ArtButtonTest, TheHitAreaChildTakesThePointerAndAMissingOrWrongOneFailsWithItsText) {
    const auto art = clip("uikit.Button");
    const auto subject = button(art);
    const auto hit = std::dynamic_pointer_cast<platform::display::Sprite>(art->getChildByName("hit"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(art->hitArea(), hit);
    // The hit child only lends its shape. It takes no pointer events itself, and the clip's
    // children take none either, so the art clip acts as a single target.
    EXPECT_FALSE(hit->mouseEnabled());
    EXPECT_FALSE(art->mouseChildren());
    EXPECT_TRUE(art->buttonMode());

    // An absent child and a child that is no Sprite fail with the same text, which names the child
    // looked for and the art clip.
    for (const char* name : {"nothere", "faceActive"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(
            errorText([&] { ArtButton failing(clip("uikit.Button", "Deal"), {}, true, name); }),
            std::string("Error in finding [") + name + "]. Missing hitArea in art of type Sprite in [Deal].");
    }
}

TEST_F(ArtButtonTest, TheShortcutKeyPressesAndReleasesTheButtonOnlyWhileItIsEnabled) {
    const auto art = clip("uikit.Button");
    const auto subject = button(art, true, KEY_D);

    // Key down alone only shows the pressed frame; the callback runs on key up, as with a pointer
    // release.
    keyDown(KEY_D);
    EXPECT_EQ(art->currentFrameLabel(), "Depressed");
    input().key(KEY_S);
    EXPECT_EQ(art->currentFrameLabel(), "Depressed") << "other keys are ignored";
    EXPECT_EQ(clicks, 0);
    keyUp(KEY_D);
    EXPECT_EQ(art->currentFrameLabel(), "Active");
    EXPECT_EQ(clicks, 1);

    // Enabling an enabled button must not add a second key listener, or the next key stroke would
    // count twice and give 3.
    subject->enable();
    input().key(KEY_D);
    EXPECT_EQ(clicks, 2) << "enabling again does not hear the key twice";

    subject->disable();
    input().key(KEY_D);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(art->currentFrameLabel(), "Inactive");
}

TEST_F(ArtButtonTest, AButtonCreatedInactiveStartsDisabledAndHearsItsKeyOnlyOnceEnabled) {
    const auto art = clip("uikit.Button");
    const auto subject = button(art, false, KEY_D);
    EXPECT_EQ(art->currentFrameLabel(), "Inactive");
    EXPECT_FALSE(subject->enabled());
    // While the button is disabled, neither the key nor the pointer changes the frame or reaches
    // the callback.
    input().key(KEY_D);
    input().tap({50, 20});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(art->currentFrameLabel(), "Inactive");

    subject->enable();
    input().key(KEY_D);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ArtButtonTest, LabelsAreWrittenOnEnableAndDisableAndComeBackAfterTheArtRebuiltThem) {
    const auto art = clip("uikit.Button");
    const auto subject = button(art, false);
    // On a disabled button the translated label is only kept, and enable() writes it into the art.
    subject->setTranslatedLabel("labelContainer", "Deal");
    EXPECT_EQ(subject->text(), "Label") << "stored, not yet written";
    subject->enable();
    EXPECT_EQ(subject->text(), "Deal");

    // The "Hidden" frame drops the label; the art makes a new one when the button comes back.
    subject->hide(true);
    EXPECT_EQ(art->getChildByName("labelContainer"), nullptr);
    // The rebuilt label field starts with the art's own text, so the button has to write the
    // stored label again when it returns.
    subject->hide(false);
    EXPECT_EQ(subject->text(), "Deal");

    // On an enabled button setText() shows at once.
    subject->setText("Stand");
    EXPECT_EQ(subject->text(), "Stand");
}

TEST_F(ArtButtonTest, DisposeDisablesAndForgetsTheClipSoNothingReachesTheCallbackAfterwards) {
    const auto art = clip("uikit.Button");
    const auto subject = button(art, true, KEY_D);
    // Disposal leaves the clip on its Inactive frame and drops the pointer to it. The clip stays
    // on the stage, so the tap below still passes over its art.
    subject->dispose();
    EXPECT_EQ(subject->target(), nullptr);
    EXPECT_EQ(art->currentFrameLabel(), "Inactive");
    input().tap({50, 20});
    input().key(KEY_D);
    EXPECT_EQ(clicks, 0);
    // A second disposal must be harmless, although the target is already null.
    subject->dispose();
}

}  // namespace
}  // namespace ui_test
