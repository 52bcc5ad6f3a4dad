/*
 * Holds text fields at one common scale, led by a reference: the member whose scale the others
 * last took over. A resize notice from a member pulls the others down to its scale, puts that
 * member back, or, when the reference itself grows, fits the group anew. Resizes made by the group
 * are silent, so that they do not come back as notices.
 */
#include "games/components/ui/resizeable/TextFieldGroup.hpp"

#include <algorithm>
#include <utility>

#include "games/events/TextFieldChangedEvent.hpp"
#include "games/events/TextFieldLifecycleEvent.hpp"

namespace brx::corvid::games::components::ui::resizeable {

using events::TextFieldChangedEvent;
using events::TextFieldLifecycleEvent;
using interfaces::IResizableComponentText;

TextFieldGroup::TextFieldGroup(std::string id) : id_(std::move(id)) {}

TextFieldGroup::~TextFieldGroup() = default;

void TextFieldGroup::addTextField(const std::shared_ptr<IResizableComponentText>& field) {
    if (!field || find(*field) != members_.end()) {
        return;
    }
    // The highest minimum rules the group: 0.4 and 0.6 give 0.6.
    minScale_ = std::max(minScale_, field->minScale());
    auto membership = std::make_unique<utils::TextFieldMembership>(
        field, TextFieldChangedEvent::RESIZED, [this](const auto& member) { fieldResized(member); },
        TextFieldLifecycleEvent::DISPOSED, [this](const auto& member) { onFieldDisposed(*member); });
    // A field joining a group with a reference silently takes the group's scale; otherwise it
    // becomes the reference itself.
    if (lastScaled()) {
        field->resize(lastScaledValue_, true);
    } else {
        lastScaled_ = field;
        lastScaledValue_ = field->scaleValue();
    }
    members_.push_back(std::move(membership));
}

void TextFieldGroup::removeTextField(const IResizableComponentText& field) {
    if (const auto member = find(field); member != members_.end()) {
        members_.erase(member);
    }
}

// The list holds strong references, so a field stays alive while a caller loops over it; members
// whose field is gone are left out.
std::vector<std::shared_ptr<IResizableComponentText>> TextFieldGroup::fields() const {
    std::vector<std::shared_ptr<IResizableComponentText>> alive;
    for (const auto& member : members_) {
        if (auto field = member->field()) {
            alive.push_back(std::move(field));
        }
    }
    return alive;
}

void TextFieldGroup::fieldResized(const std::shared_ptr<IResizableComponentText>& member) {
    const double scale = member->scaleValue();
    const auto reference = lastScaled();
    // With a reference scale of 0.8 and a minimum of 0.5: 0.9 from the reference fits the group
    // anew, 0.9 from another member is put back to 0.8, 0.4 is put back to 0.5, and 0.6 is given
    // to the others and becomes the new reference scale. While there is a reference, 0.8 changes
    // nothing.
    if (reference == member && scale > lastScaledValue_) {
        scaleAllFieldsToIdeal();
    } else if (!reference || scale != lastScaledValue_) {
        if (scale < minScale_) {
            member->resize(minScale_, true);
        } else if (scale > lastScaledValue_) {
            member->resize(lastScaledValue_, true);
        } else {
            resizeOthers(member.get(), scale);
            lastScaled_ = member;
            lastScaledValue_ = scale;
        }
    }
}

void TextFieldGroup::onFieldDisposed(const IResizableComponentText& member) {
    removeTextField(member);
}

void TextFieldGroup::scaleAllFieldsToIdeal() {
    double smallest = 1;
    std::shared_ptr<IResizableComponentText> holder;
    for (const auto& field : fields()) {
        // A fit that is not a number never wins; the first member wins a tie.
        if (const double fit = field->calculateIdealScale(); fit < smallest) {
            smallest = fit;
            holder = field;
        }
    }
    // The reference scale is the one applied, so that no member is later put back below the minimum.
    const double applied = std::max(smallest, minScale_);
    // Fits of 0.7 and 0.55 with a minimum of 0.6 make the second field the reference, at 0.6. When
    // no fit is below 1 the reference is empty, and the next notice is handled without one.
    lastScaled_ = holder;
    lastScaledValue_ = applied;
    resizeOthers(nullptr, applied);
}

void TextFieldGroup::resizeOthers(const IResizableComponentText* except, double scale) {
    for (const auto& field : fields()) {
        if (field.get() != except) {
            field->resize(scale, true);
        }
    }
}

std::vector<std::unique_ptr<utils::TextFieldMembership>>::iterator TextFieldGroup::find(
    const IResizableComponentText& field) {
    return std::find_if(members_.begin(), members_.end(),
                        [&field](const auto& member) { return member->holds(field); });
}

}  // namespace brx::corvid::games::components::ui::resizeable
