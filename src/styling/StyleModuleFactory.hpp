#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ui/styles/IStyleModule.hpp"
#include "styling/StyleModule.hpp"

namespace pocketforge::styling {

// A package's factory of its module class `Module`: the first create() of the load runs the class
// initialisation in the package's sandbox, once.
template <class Module>
class StyleModuleFactory final : public platform::ui::styles::IStyleModuleFactory {
public:
    std::shared_ptr<platform::ui::styles::IStyleModule> create(
        platform::ui::styles::ModuleSandbox& sandbox) override {
        if (!classInitialised_) {
            StyleModule::initialiseClass(sandbox);
            classInitialised_ = true;
        }
        return std::make_shared<Module>();
    }

private:
    bool classInitialised_ = false;
};

// What a style module's package entry answers: its one factory, when asked for the style-module
// factory interface of this version.
template <class Module>
bool answerPackageEntry(const char* interfaceName, std::uint32_t version, std::shared_ptr<void>* object) {
    using platform::ui::styles::IStyleModuleFactory;
    if (!interfaceName || !object || std::string_view(interfaceName) != IStyleModuleFactory::INTERFACE_NAME ||
        version != IStyleModuleFactory::VERSION) {
        return false;
    }
    static const std::shared_ptr<IStyleModuleFactory> factory =
        std::make_shared<StyleModuleFactory<Module>>();
    *object = factory;
    return true;
}

}  // namespace pocketforge::styling
