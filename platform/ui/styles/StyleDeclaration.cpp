#include "platform/ui/styles/StyleDeclaration.hpp"

#include <utility>

#include "platform/ui/styles/IStyleManager.hpp"

namespace platform::ui::styles {

StyleDeclaration::StyleDeclaration(Selector selector, IStyleManager* owner)
    : selector_(std::move(selector)), owner_(owner) {}

const StyleValue* StyleDeclaration::local(std::string_view property) const {
    const auto found = values_.find(property);
    return found == values_.end() ? nullptr : &found->second;
}

void StyleDeclaration::setLocal(std::string_view property, StyleValue value) {
    if (const auto found = values_.find(property); found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(property), std::move(value));
    }
    if (owner_) {
        owner_->localValueChanged(*this, property);
    }
}

void StyleDeclaration::clearLocal(std::string_view property) {
    if (const auto found = values_.find(property); found != values_.end()) {
        values_.erase(found);
    }
    if (owner_) {
        owner_->localValueChanged(*this, property);
    }
}

}  // namespace platform::ui::styles
