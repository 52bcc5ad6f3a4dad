#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ui/styles/IStyleManager.hpp"

namespace platform::ui::styles {

// The platform's style manager: declarations in a hash map by key, and the root of inherited
// values as a copy of the global declaration's locals taken at the last rebuild.
class StyleManager : public IStyleManager {
public:
    StyleManager() = default;
    ~StyleManager() override;

    std::shared_ptr<StyleDeclaration> declaration(std::string_view key) const override;
    std::shared_ptr<StyleDeclaration> createDeclaration(const Selector& selector) override;
    void removeDeclaration(std::string_view key, bool restyle) override;
    void rebuildInheritedRoot() override;
    void localValueChanged(const StyleDeclaration& declaration, std::string_view property) override;

    std::size_t declarationCount() const noexcept { return declarations_.size(); }
    // What every component inherits unless a closer declaration sets it; null when unset.
    const StyleValue* inherited(std::string_view property) const;
    // The local value of `property` on the declaration of `key`, or null.
    const StyleValue* local(std::string_view key, std::string_view property) const;
    // How many times the components were asked to restyle (a change or a removal with restyle).
    std::uint64_t restyles() const noexcept { return restyles_; }

private:
    using Declarations = std::unordered_map<std::string, std::shared_ptr<StyleDeclaration>,
                                            StyleDeclaration::NameHash, std::equal_to<>>;
    Declarations declarations_;
    StyleDeclaration::Values inheritedRoot_;
    std::uint64_t restyles_ = 0;
};

}  // namespace platform::ui::styles
