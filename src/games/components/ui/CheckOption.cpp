/*
 * Keeps a yes/no setting, its stored text and its clip in step. Setup comes first, as it supplies
 * the asset, position and state that showing needs. A click then flips the state, which updates
 * the frame, the storage and the listeners in that order. Hiding drops the clip but keeps the
 * state, so the box can be shown again.
 */
#include "games/components/ui/CheckOption.hpp"

#include <utility>

#include "games/components/Assets.hpp"
#include "games/events/OptionUpdateEvent.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleReference.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::components::ui {

namespace {

std::string_view bucket() {
    return framework::ModuleReference::moduleInfo().id();
}

}  // namespace

CheckOption::CheckOption(std::shared_ptr<platform::display::DisplayObjectContainer> container)
    : container_(std::move(container)) {
    setClassDescription("brx.corvid.games.components.ui.OptionInformation");
}

void CheckOption::setup(std::string name, std::string assetId, double x, double y, std::string defaultValue,
                        std::string storageKey, bool invert) {
    name_ = std::move(name);
    assetId_ = std::move(assetId);
    // For example, a page position of (700, 300) becomes (60, -100).
    position_ = {x - CANVAS_CENTRE_X, y - CANVAS_CENTRE_Y};
    default_ = std::move(defaultValue);
    storageKey_ = std::move(storageKey);
    invert_ = invert;
    labels_.setName(assetId_);
    auto& host = framework::CorvidReference::corvid();
    // Nothing is loaded or saved on this path, so a choice stored earlier survives the mute.
    if (name_ == ALL_SOUNDS_OFF && host.sounds().mute()) {
        checked_ = true;
    } else {
        const auto stored = host.storage().loadData(bucket(), storageKey_);
        if (stored.empty()) {
            checked_ = platform::lang::isExactlyTrue(default_);
            // Writes checked_, not the default's own text, so the state must be set first.
            store();
        } else {
            checked_ = platform::lang::isExactlyTrue(stored);
        }
    }
    accepting_ = true;
}

void CheckOption::show() {
    art_ = Assets::getClip(assetId_);
    art_->setX(position_.x);
    art_->setY(position_.y);
    // Chosen before the clip joins the page, so it first appears in the right state.
    showState();
    artConnections_.add(art_->connect(platform::display::MouseEvent::CLICK, this, &CheckOption::onClick));
    container_->addChild(art_);
}

void CheckOption::setChecked(bool checked) {
    if (!accepting_) {
        return;
    }
    // Set first because showState and store both read it. The event goes last, so a listener that
    // asks for the state finds the new one. Setting the same value again still stores and
    // announces it.
    checked_ = checked;
    showState();
    store();
    events::OptionUpdateEvent event(name_);
    dispatchEvent(event);
}

void CheckOption::hide() {
    if (!art_) {
        return;
    }
    // The clip may have been taken off or moved elsewhere, so it is removed only from its own
    // page.
    if (art_->parent() == container_) {
        container_->removeChild(art_);
    }
    artConnections_.clear();
    art_.reset();
}

void CheckOption::dispose() {
    BaseEventDispatcherClass::dispose();
    hide();
}

void CheckOption::setTranslatedLabel(std::string_view labelName, std::string_view text) {
    labels_.setTranslatedLabel(labelName, text);
}

void CheckOption::applyTranslatedLabels() {
    if (art_) {
        labels_.applyLabels(*art_);
    }
}

void CheckOption::onClick(platform::events::Event&) {
    setChecked(!checked_);
}

void CheckOption::showState() {
    if (!art_) {
        return;
    }
    // Inverting affects the picture only: checked and inverted shows "Inactive", unchecked and
    // inverted shows "Active", while store() writes checked_ as it is.
    art_->gotoAndStop(checked_ != invert_ ? CHECKED_FRAME : UNCHECKED_FRAME);
    applyTranslatedLabels();
}

void CheckOption::store() const {
    framework::CorvidReference::corvid().storage().saveData(bucket(), storageKey_,
                                                            platform::lang::booleanToText(checked_));
}

}  // namespace brx::corvid::games::components::ui
