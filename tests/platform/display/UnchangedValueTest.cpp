/*
 * Checks that setting a value a node already has leaves its stamp alone, while a different value
 * changes it. Each case builds a fresh scene, reads the stamp of the whole tree from the holder,
 * runs its "same" step and then its "other" step, and compares both results with that first
 * reading. Changes below the holder show in its tree stamp, so one number covers the field, the
 * bitmap and the button. A last test covers text that is equal but has lost the default format.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "DisplayTreeFixture.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/display/TextField.hpp"

namespace display_test {
namespace {

// Sets nothing but the size, so the text format case can apply it again without touching the
// colour.
TextFormat sized(double size) {
    TextFormat format;
    format.size = size;
    return format;
}

// A text field, a bitmap and a button in a sprite, every value already set once, so that a case can
// set one again.
struct Scene {
    // The default format and colour come before the text, which takes them over. The "same" steps
    // below rely on these values, so a change here has to be made there too.
    Scene() {
        field->setDefaultTextFormat(sized(20));
        field->setTextColor(0x112233);
        field->setText("Deal");
        field->setWidth(80);
        // Fits the box to "Deal" before wrapping is turned on, replacing the 80 px: with the fixed
        // engine, 4 * 12 + 4 = 52. The width case therefore reads the width back instead of
        // repeating 80.
        field->setAutoSize(TextFieldAutoSize::left);
        field->setWordWrap(true);
        field->setX(3);
        // The rotation case sets 390, a full turn more than this, which must count as the same
        // angle.
        field->setRotation(30);
        field->setAlpha(0.5);
        field->setVisible(true);
        field->setBlendMode(BlendMode::multiply);
        field->setCacheAsBitmap(true);
        holder->addChild(field);
        bitmap->setSmoothing(true);
        bitmap->setScaleX(2);
        holder->addChild(bitmap);
        holder->addChild(button);
    }

    std::shared_ptr<Sprite> holder = Sprite::create();
    std::shared_ptr<TextField> field = TextField::create();
    std::shared_ptr<Bitmap> bitmap = Bitmap::create(std::make_shared<BitmapData>(4, 4));
    std::shared_ptr<SimpleButton> button = std::make_shared<SimpleButton>(
        box("up", 0, 0, 5, 5), box("over", 0, 0, 5, 5), box("down", 0, 0, 5, 5), box("hit", 0, 0, 5, 5));
};

struct SetAgain {
    // Becomes part of the test's name, so it has to be unique and made of characters GoogleTest
    // accepts there.
    std::string name;
    // Sets a value the scene already has, written out or read back from the node.
    std::function<void(Scene&)> same;
    // Another value through the same setter, which must count as a change.
    std::function<void(Scene&)> other;
};

class UnchangedValueTest : public testing::TestWithParam<SetAgain> {};

// What a renderer keeps hangs on these stamps: a value set again must not make it draw anything anew.
TEST_P(UnchangedValueTest, SettingWhatANodeShowsAgainStampsNothing) {
    Scene scene;
    // Read after the scene is built, since building it moves the stamps.
    const std::uint64_t before = scene.holder->treeStamp();
    GetParam().same(scene);
    EXPECT_EQ(scene.holder->treeStamp(), before) << "the same value";
    // Can still be compared with the first reading, because the step before must have left the
    // stamp there. The second check keeps a setter that does nothing at all from passing.
    GetParam().other(scene);
    EXPECT_NE(scene.holder->treeStamp(), before) << "another value";
}

// Some "same" steps pass a different argument with the same effect. An alpha of 7 is clamped to 1,
// which the bitmap already has, and a text format with just the size 20 matches text that is 20 px
// already. The button case enables a button that is enabled, then replaces the state it is
// showing, which does change the picture.
INSTANTIATE_TEST_SUITE_P(
    Setters, UnchangedValueTest,
    testing::Values(
        SetAgain{"text", [](Scene& s) { s.field->setText(s.field->text()); },
                 [](Scene& s) { s.field->setText("Hit"); }},
        SetAgain{"textFormat", [](Scene& s) { s.field->setTextFormat(sized(20)); },
                 [](Scene& s) { s.field->setTextFormat(sized(21)); }},
        SetAgain{"textColor", [](Scene& s) { s.field->setTextColor(0x112233); },
                 [](Scene& s) { s.field->setTextColor(0x112234); }},
        SetAgain{"fieldWidth", [](Scene& s) { s.field->setWidth(s.field->width()); },
                 [](Scene& s) { s.field->setWidth(s.field->width() + 10); }},
        SetAgain{"autoSize", [](Scene& s) { s.field->setAutoSize(TextFieldAutoSize::left); },
                 [](Scene& s) { s.field->setAutoSize(TextFieldAutoSize::none); }},
        SetAgain{"wordWrap", [](Scene& s) { s.field->setWordWrap(true); },
                 [](Scene& s) { s.field->setWordWrap(false); }},
        SetAgain{"position", [](Scene& s) { s.field->setX(s.field->x()); },
                 [](Scene& s) { s.field->setX(4); }},
        SetAgain{"rotation", [](Scene& s) { s.field->setRotation(390); },
                 [](Scene& s) { s.field->setRotation(31); }},
        SetAgain{"matrix", [](Scene& s) { s.bitmap->setMatrix(s.bitmap->matrix()); },
                 [](Scene& s) { s.bitmap->setMatrix(s.bitmap->matrix().translate(1, 0)); }},
        SetAgain{"scale", [](Scene& s) { s.bitmap->setScaleX(2); }, [](Scene& s) { s.bitmap->setScaleX(3); }},
        SetAgain{"alpha", [](Scene& s) { s.field->setAlpha(0.5); }, [](Scene& s) { s.field->setAlpha(0.6); }},
        SetAgain{"alphaClamped", [](Scene& s) { s.bitmap->setAlpha(7); },
                 [](Scene& s) { s.bitmap->setAlpha(0.2); }},
        SetAgain{"visible", [](Scene& s) { s.field->setVisible(true); },
                 [](Scene& s) { s.field->setVisible(false); }},
        SetAgain{"blendMode", [](Scene& s) { s.field->setBlendMode(BlendMode::multiply); },
                 [](Scene& s) { s.field->setBlendMode(BlendMode::screen); }},
        SetAgain{"cacheAsBitmap", [](Scene& s) { s.field->setCacheAsBitmap(true); },
                 [](Scene& s) { s.field->setCacheAsBitmap(false); }},
        SetAgain{"smoothing", [](Scene& s) { s.bitmap->setSmoothing(true); },
                 [](Scene& s) { s.bitmap->setSmoothing(false); }},
        SetAgain{"buttonStillUp", [](Scene& s) { s.button->setEnabled(true); },
                 [](Scene& s) { s.button->setUpState(box("new", 0, 0, 6, 6)); }}),
    [](const testing::TestParamInfo<SetAgain>& info) { return info.param.name; });

// Comparing the text alone is not enough to skip the work: "Bet" is unchanged, but setText also
// returns it from 30 px to the default 12, so the content stamp has to move.
TEST(UnchangedText, TheSameTextInAnotherFormatIsSetAgainInTheDefaultFormat) {
    auto field = TextField::create();
    field->setText("Bet");
    field->setTextFormat(sized(30));
    const std::uint64_t before = field->contentStamp();
    field->setText("Bet");
    EXPECT_NE(field->contentStamp(), before);
    EXPECT_EQ(*field->getTextFormat().size, 12) << "back to the default format";
}

}  // namespace
}  // namespace display_test
