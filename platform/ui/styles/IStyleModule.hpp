#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ui/styles/IStyleManager.hpp"
#include "platform/ui/styles/ModuleSandbox.hpp"

namespace platform::ui::styles {

// What the UI framework asks of a style module: apply its style sheet to a manager (null: the
// top-level one) and withdraw it again.
class IStyleModule {
public:
    virtual ~IStyleModule() = default;
    virtual void setStyleDeclarations(std::shared_ptr<IStyleManager> manager) = 0;
    virtual void unload() = 0;
};

// What a style module's code package hands its loader: the module's main class. The first
// create() of a load initialises the class in the sandbox the package was loaded into.
class IStyleModuleFactory {
public:
    static constexpr std::string_view INTERFACE_NAME = "IStyleModuleFactory";
    static constexpr std::uint32_t VERSION = 1;

    virtual ~IStyleModuleFactory() = default;
    virtual std::shared_ptr<IStyleModule> create(ModuleSandbox& sandbox) = 0;
};

}  // namespace platform::ui::styles
