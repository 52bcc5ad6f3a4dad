#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/ui/styles/IStyleManager.hpp"
#include "platform/ui/styles/IStyleModule.hpp"
#include "platform/ui/styles/ModuleSandbox.hpp"
#include "styling/StyleTable.hpp"

namespace pocketforge::styling {

// A style module: one compiled table of selectors and settings that the lobby applies to a style
// manager and withdraws again. It records which declarations it created and which properties it
// set on every declaration of its table, and at unload clears exactly those properties and removes
// exactly those declarations; nothing it replaced is put back.
//
// The module holds the manager it was applied to until its unload, so that the unload always
// reaches the manager the values went to.
class StyleModule : public platform::events::EventDispatcher, public platform::ui::styles::IStyleModule {
public:
    ~StyleModule() override = default;

    // Applies the table to `manager`, or to the top-level style manager when it is null.
    void setStyleDeclarations(std::shared_ptr<platform::ui::styles::IStyleManager> manager) override;
    // Withdraws what the applications since the last unload did.
    void unload() override;

    // What a module's class does when it is first used: outside the application's sandbox it lets
    // the code that loaded it, and no other, call into it.
    static void initialiseClass(platform::ui::styles::ModuleSandbox& sandbox);

    const std::shared_ptr<platform::ui::styles::IStyleManager>& styleManager() const noexcept {
        return styleManager_;
    }
    const std::vector<std::string>& selectors() const noexcept { return selectors_; }
    const std::unordered_map<std::string, std::vector<std::string>>& overrideMap() const noexcept {
        return overrideMap_;
    }
    bool unloadGlobal() const noexcept { return unloadGlobal_; }

    virtual const StyleTable& table() const = 0;

protected:
    StyleModule() = default;

private:
    std::shared_ptr<platform::ui::styles::IStyleManager> styleManager_;
    std::vector<std::string> selectors_;
    std::unordered_map<std::string, std::vector<std::string>> overrideMap_;
    bool unloadGlobal_ = false;
};

}  // namespace pocketforge::styling
