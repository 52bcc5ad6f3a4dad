#pragma once

#include <memory>

#include "platform/ui/styles/IStyleModule.hpp"
#include "styling/StyleModule.hpp"

namespace pocketforge::styling {

// A package's factory of its module class `Module`: the first create() of the load runs the class
// initialisation in the package's sandbox, once.
template <class Module>
class StyleModuleFactory final : public platform::ui::styles::IStyleModuleFactory {
public:
    std::shared_ptr<platform::ui::styles::IStyleModule> create(platform::ui::styles::ModuleSandbox& sandbox) override {
        if (!classInitialised_) {
            StyleModule::initialiseClass(sandbox);
            classInitialised_ = true;
        }
        return std::make_shared<Module>();
    }

private:
    bool classInitialised_ = false;
};

}  // namespace pocketforge::styling
