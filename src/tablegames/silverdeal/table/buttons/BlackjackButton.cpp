/*
 * Runs a console button on top of ArtButton. The constructor ends by enabling or disabling the
 * finished object, a release passes the button's id to the callback, and applying translated
 * labels redraws the plate to fit the text.
 */
#include "tablegames/silverdeal/table/buttons/BlackjackButton.hpp"

#include <cmath>
#include <utility>

#include "games/framework/StageReference.hpp"
#include "platform/display/TextField.hpp"
#include "tablegames/silverdeal/utility/ArtConstants.hpp"

namespace brx::corvid::tablegames::silverdeal::table::buttons {

using platform::display::DisplayObjectContainer;
using platform::display::TextField;

// The base's own enabling runs before the label clip's name is known here and so draws no plate; the
// state asked for is taken again once this object is complete. (Built enabled, the base needs no
// "Inactive" frame, which the console's art does not carry.)
BlackjackButton::BlackjackButton(std::string id, std::shared_ptr<platform::display::MovieClip> clip,
                                 std::string labelClipName, Callback callback, bool active,
                                 std::optional<std::string> hitAreaName, int shortcut)
    : ArtButton(std::move(clip), {}, true, std::move(hitAreaName), shortcut),
      labelClipName_(std::move(labelClipName)),
      id_(std::move(id)),
      clicked_(std::move(callback)) {
    setClassDescription("brx.corvid.tablegames.silverdeal.table.buttons.BlackjackButton");
    if (active) {
        enable();
    } else {
        disable();
    }
}

// Hiding is done by deactivating the button on the "Hidden" frame, which the clip therefore needs.
void BlackjackButton::disable() {
    deactivate(utility::ArtConstants::BTN_FRAME_HIDDEN);
}

void BlackjackButton::onRelease(platform::events::Event&) {
    // The frame is set before the callback runs, so a callback that disables this button is not
    // overruled.
    showFrame(utility::ArtConstants::BTN_FRAME_ACTIVE);
    if (clicked_) {
        clicked_(id_);
    }
}

void BlackjackButton::applyTranslatedLabels() {
    // The base goes first so that the plate is measured on the label as the base leaves it.
    ArtButton::applyTranslatedLabels();
    if (_target && !labelClipName_.empty()) {
        drawPlate();
    }
}

void BlackjackButton::drawPlate() {
    // A missing child, or one of another type, ends as a null field, and the method then leaves
    // everything as it was.
    const auto labelClip =
        std::dynamic_pointer_cast<DisplayObjectContainer>(_target->getChildByName(labelClipName_));
    const auto field =
        std::dynamic_pointer_cast<TextField>(labelClip ? labelClip->getChildByName(LABEL_FIELD) : nullptr);
    if (!field) {
        return;
    }
    field->setAutoSize(platform::display::TextFieldAutoSize::center);
    // The old plate goes first, or plates would pile up and their half-transparent fills would
    // darken the label.
    if (plate_) {
        labelClip->removeChild(plate_);
    }
    const double scale = games::framework::StageReference::scaleFactor();
    // Margin and corner follow the stage scale but the height does not. For a field 60 wide at
    // scale 1.5, the width is 66 and the corner 15, drawn from x -33 to 33.
    const double width = std::floor(field->width() + PLATE_MARGIN * scale);
    const double corner = std::floor(PLATE_CORNER * scale);
    plate_ = std::make_shared<platform::display::Shape>();
    auto& graphics = plate_->graphics();
    graphics.beginFill(0x000000, PLATE_ALPHA);
    graphics.drawRoundRect(-width / 2, -PLATE_HEIGHT / 2, width, PLATE_HEIGHT, corner, corner);
    graphics.endFill();
    // Index 0 is the bottom of the clip, which keeps the plate behind the text.
    labelClip->addChildAt(plate_, 0);
}

void BlackjackButton::dispose() {
    plate_.reset();
    // Emptying the callback releases whatever it captured; onRelease checks for an empty one.
    clicked_ = {};
    ArtButton::dispose();
}

}  // namespace brx::corvid::tablegames::silverdeal::table::buttons
