#include "games/utils/Region.hpp"

#include <algorithm>
#include <utility>

#include "games/events/TextFieldChangedEvent.hpp"
#include "games/interfaces/IResizableComponentText.hpp"

namespace brx::corvid::games::utils {

using events::TextFieldChangedEvent;
using interfaces::IResizableComponentText;

Region::Region(std::string id, std::string overflowFormat, std::string lockedFormat)
    : id_(std::move(id)),
      overflowFormat_(std::move(overflowFormat)),
      lockedFormat_(std::move(lockedFormat)) {}

Region::~Region() = default;

void Region::addField(const std::shared_ptr<IResizableComponentText>& field) {
    if (!field) {
        return;
    }
    if (!isMember(*field)) {
        memberships_.push_back(std::make_unique<TextFieldMembership>(
            field, TextFieldChangedEvent::OVERFLOWED, [this](const auto& member) { onOverflow(member); },
            TextFieldChangedEvent::UNDERFLOWED, [this](const auto& member) { onUnderflow(member); }));
    }
    fields_.push_back(field);
}

std::vector<std::shared_ptr<IResizableComponentText>> Region::fields() const {
    std::vector<std::shared_ptr<IResizableComponentText>> alive;
    alive.reserve(fields_.size());
    for (const auto& weak : fields_) {
        if (auto field = weak.lock()) {
            alive.push_back(std::move(field));
        }
    }
    return alive;
}

void Region::onOverflow(const std::shared_ptr<IResizableComponentText>& member) {
    overflowingFields_.insert_or_assign(member->id(), member);
    if (overflowing_) {
        return;
    }
    // Marked before the others reformat, so that a nested report from one of them only counts.
    overflowing_ = true;
    reformatMembers(member.get());
}

// The mark is decided from the members rather than kept by a count: members that would overflow in the
// normal format were never marked by themselves and will send no underflow, so counting them would keep
// the region overflowing for good. They are asked again at every decision instead.
void Region::onUnderflow(const std::shared_ptr<IResizableComponentText>& member) {
    overflowingFields_.erase(member->id());
    if (!overflowingFields_.empty()) {
        return;
    }
    overflowing_ = anyMemberWouldOverflow();
    if (!overflowing_) {
        reformatMembers(nullptr);
    }
}

bool Region::anyMemberWouldOverflow() const {
    const auto members = fields();
    return std::any_of(members.begin(), members.end(),
                       [](const auto& field) { return field->testOverflowState(); });
}

// Over a snapshot: a reformat may re-enter the region and add members.
void Region::reformatMembers(const IResizableComponentText* except) const {
    for (const auto& field : fields()) {
        if (field.get() != except) {
            field->reformat();
        }
    }
}

bool Region::isMember(const IResizableComponentText& field) const {
    return std::any_of(memberships_.begin(), memberships_.end(),
                       [&field](const auto& membership) { return membership->holds(field); });
}

}  // namespace brx::corvid::games::utils
