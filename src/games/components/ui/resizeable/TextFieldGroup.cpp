#include "games/components/ui/resizeable/TextFieldGroup.hpp"

#include <algorithm>
#include <utility>

#include "games/events/TextFieldChangedEvent.hpp"
#include "games/events/TextFieldLifecycleEvent.hpp"

namespace brx::corvid::games::components::ui::resizeable {

using events::TextFieldChangedEvent;
using events::TextFieldLifecycleEvent;
using interfaces::IResizableComponentText;

// Hears one member's notices and hands them to the group with the member that sent them.
class TextFieldGroup::Membership {
public:
    Membership(TextFieldGroup& group, const std::shared_ptr<IResizableComponentText>& field)
        : group_(group), field_(field), raw_(field.get()) {
        field->addEventListener(TextFieldChangedEvent::RESIZED, resizedListener());
        field->addEventListener(TextFieldLifecycleEvent::DISPOSED, disposedListener());
    }
    ~Membership() {
        if (const auto field = field_.lock()) {
            field->removeEventListener(TextFieldChangedEvent::RESIZED, resizedListener());
            field->removeEventListener(TextFieldLifecycleEvent::DISPOSED, disposedListener());
        }
    }
    Membership(const Membership&) = delete;
    Membership& operator=(const Membership&) = delete;

    bool holds(const IResizableComponentText& field) const { return raw_ == &field && !field_.expired(); }
    std::shared_ptr<IResizableComponentText> field() const { return field_.lock(); }

private:
    IResizableComponentText::Listener resizedListener() { return {this, &Membership::onResized}; }
    IResizableComponentText::Listener disposedListener() { return {this, &Membership::onDisposed}; }

    void onResized(platform::events::Event&) {
        if (const auto field = field_.lock()) {
            group_.fieldResized(field);
        }
    }
    void onDisposed(platform::events::Event&) {
        if (const auto field = field_.lock()) {
            group_.onFieldDisposed(*field);
        }
    }

    TextFieldGroup& group_;
    std::weak_ptr<IResizableComponentText> field_;
    const IResizableComponentText* raw_;
};

TextFieldGroup::TextFieldGroup(std::string id) : id_(std::move(id)) {}

TextFieldGroup::~TextFieldGroup() = default;

void TextFieldGroup::addTextField(const std::shared_ptr<IResizableComponentText>& field) {
    if (!field || find(*field) != members_.end()) {
        return;
    }
    minScale_ = std::max(minScale_, field->minScale());
    auto membership = std::make_unique<Membership>(*this, field);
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

std::vector<std::unique_ptr<TextFieldGroup::Membership>>::iterator TextFieldGroup::find(
    const IResizableComponentText& field) {
    return std::find_if(members_.begin(), members_.end(),
                        [&field](const auto& member) { return member->holds(field); });
}

}  // namespace brx::corvid::games::components::ui::resizeable
