#include "platform/ui/styles/Selector.hpp"

#include <stdexcept>
#include <utility>

namespace platform::ui::styles {

namespace {
char markOf(Selector::ConditionKind kind) {
    switch (kind) {
        case Selector::ConditionKind::styleClass:
            return '.';
        case Selector::ConditionKind::id:
            return '#';
        case Selector::ConditionKind::pseudo:
            return ':';
    }
    return '?';
}
}  // namespace

Selector::Selector(std::vector<Element> chain) : chain_(std::move(chain)) {
    if (chain_.empty()) {
        throw std::invalid_argument("a selector needs at least one element");
    }
    key_ = keyOf(chain_);
}

Selector Selector::global() {
    return Selector({Element{std::string(GLOBAL), {}}});
}

bool Selector::isGlobal() const noexcept {
    return chain_.size() == 1 && chain_.front().type == GLOBAL && chain_.front().conditions.empty();
}

std::string Selector::keyOf(const std::vector<Element>& chain) {
    std::string key;
    for (const auto& element : chain) {
        if (!key.empty()) {
            key += ' ';
        }
        key += element.type;
        for (const auto& condition : element.conditions) {
            key += markOf(condition.kind);
            key += condition.value;
        }
    }
    return key;
}

}  // namespace platform::ui::styles
