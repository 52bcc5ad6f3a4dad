/*
 * Applies a module's table to a style manager row by row and withdraws it again, keeping a record
 * of what was done so that unload touches nothing else. Both directions work on the manager held
 * in styleManager_.
 */
#include "styling/StyleModule.hpp"

#include <utility>

namespace pocketforge::styling {

using platform::ui::styles::IStyleManager;
using platform::ui::styles::ModuleSandbox;

void StyleModule::initialiseClass(ModuleSandbox& sandbox) {
    if (sandbox.type() != ModuleSandbox::APPLICATION) {
        sandbox.allowDomain(sandbox.loaderDomain());
    }
}

void StyleModule::setStyleDeclarations(std::shared_ptr<IStyleManager> manager) {
    if (!manager) {
        manager = IStyleManager::topLevel();
    }
    styleManager_ = std::move(manager);
    for (const auto& row : table()) {
        auto declaration = styleManager_->declaration(row.key);
        if (!declaration) {
            declaration = styleManager_->createDeclaration(Selector(row.chain));
            // Recorded only when the declaration was created here; one that already existed gets
            // the settings but is not removed at unload.
            selectors_.push_back(row.key);
        }
        auto& names = overrideMap_[row.key];
        for (const auto& setting : row.settings) {
            declaration->setLocal(setting.property, setting.value);
            names.push_back(setting.property);
        }
        if (row.closesLeadingBlock) {
            // Runs inside the loop, so the root is rebuilt with this row's settings in and before
            // later rows are applied.
            styleManager_->rebuildInheritedRoot();
            unloadGlobal_ = true;
        }
    }
}

void StyleModule::unload() {
    // Nothing is applied, or a previous unload has already let the manager go.
    if (!styleManager_) {
        return;
    }
    for (const auto& [key, names] : overrideMap_) {
        const auto declaration = styleManager_->declaration(key);
        if (!declaration) {
            continue;
        }
        for (const auto& name : names) {
            declaration->clearLocal(name);
        }
    }
    overrideMap_.clear();
    for (const auto& key : selectors_) {
        styleManager_->removeDeclaration(key, false);
    }
    selectors_.clear();
    if (unloadGlobal_) {
        styleManager_->rebuildInheritedRoot();
        unloadGlobal_ = false;
    }
    styleManager_.reset();
}

}  // namespace pocketforge::styling
