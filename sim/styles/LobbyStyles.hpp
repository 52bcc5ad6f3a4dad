#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/styles/IStyleManager.hpp"
#include "platform/ui/styles/IStyleModule.hpp"
#include "platform/ui/styles/ModuleSandbox.hpp"

namespace sim::styles {

// The stand-in lobby's use of the two style modules: while its game choice is open the base theme
// and then the brand layer are applied to its style manager; closing withdraws them, the brand
// layer first. Each opening applies fresh module instances, as the contract wants.
//
// The modules' factories come from their code packages; each package's sandbox is the one it was
// loaded into, and the lobby calls into a module only when that sandbox lets the lobby's domain.
class LobbyStyles {
public:
    struct Package {
        std::shared_ptr<platform::ui::styles::IStyleModuleFactory> factory;
        std::shared_ptr<platform::ui::styles::ModuleSandbox> sandbox;
    };

    LobbyStyles(Package baseTheme, Package brandLayer, std::string lobbyDomain);
    ~LobbyStyles();
    LobbyStyles(const LobbyStyles&) = delete;
    LobbyStyles& operator=(const LobbyStyles&) = delete;

    // Applies both to `manager`; withdraws what was open first. Throws std::runtime_error naming
    // the module when its sandbox does not let the lobby call into it.
    void open(std::shared_ptr<platform::ui::styles::IStyleManager> manager);
    // Withdraws both; does nothing when they are not applied.
    void close();
    bool isOpen() const noexcept { return baseTheme_.module != nullptr; }

private:
    struct Applied {
        Package package;
        std::shared_ptr<platform::ui::styles::IStyleModule> module;
    };

    void apply(Applied& applied, const char* name,
               const std::shared_ptr<platform::ui::styles::IStyleManager>& manager);

    Applied baseTheme_;
    Applied brandLayer_;
    std::string lobbyDomain_;
};

}  // namespace sim::styles
