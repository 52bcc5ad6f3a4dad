#include "platform/ui/styles/StyleManager.hpp"

#include <utility>

namespace platform::ui::styles {

namespace {
std::shared_ptr<IStyleManager>& installedTopLevel() {
    static std::shared_ptr<IStyleManager> manager = std::make_shared<StyleManager>();
    return manager;
}
}  // namespace

std::shared_ptr<IStyleManager> IStyleManager::topLevel() {
    return installedTopLevel();
}

void IStyleManager::setTopLevel(std::shared_ptr<IStyleManager> manager) {
    installedTopLevel() = manager ? std::move(manager) : std::make_shared<StyleManager>();
}

StyleManager::~StyleManager() {
    // A module may still hold a declaration; it must not reach a manager that is gone.
    for (auto& [key, declaration] : declarations_) {
        declaration->detach();
    }
}

std::shared_ptr<StyleDeclaration> StyleManager::declaration(std::string_view key) const {
    const auto found = declarations_.find(key);
    return found == declarations_.end() ? nullptr : found->second;
}

std::shared_ptr<StyleDeclaration> StyleManager::createDeclaration(const Selector& selector) {
    auto made = std::make_shared<StyleDeclaration>(selector, this);
    auto& slot = declarations_[selector.key()];
    if (slot) {
        slot->detach();
    }
    slot = made;
    return made;
}

void StyleManager::removeDeclaration(std::string_view key, bool restyle) {
    const auto found = declarations_.find(key);
    if (found == declarations_.end()) {
        return;
    }
    found->second->detach();
    declarations_.erase(found);
    if (restyle) {
        ++restyles_;
    }
}

void StyleManager::rebuildInheritedRoot() {
    inheritedRoot_.clear();
    if (const auto global = declaration(Selector::GLOBAL)) {
        inheritedRoot_ = global->locals();
    }
}

void StyleManager::localValueChanged(const StyleDeclaration&, std::string_view) {
    ++restyles_;
}

const StyleValue* StyleManager::inherited(std::string_view property) const {
    const auto found = inheritedRoot_.find(property);
    return found == inheritedRoot_.end() ? nullptr : &found->second;
}

const StyleValue* StyleManager::local(std::string_view key, std::string_view property) const {
    const auto found = declarations_.find(key);
    return found == declarations_.end() ? nullptr : found->second->local(property);
}

}  // namespace platform::ui::styles
