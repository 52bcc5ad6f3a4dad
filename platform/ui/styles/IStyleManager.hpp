#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/styles/Selector.hpp"
#include "platform/ui/styles/StyleDeclaration.hpp"
#include "platform/ui/styles/StyleValue.hpp"

namespace platform::ui::styles {

// What a style module needs of the style mechanism: declarations kept by selector key, their
// local values (on StyleDeclaration), and the root of inherited values that the global
// declaration feeds.
class IStyleManager {
public:
    virtual ~IStyleManager() = default;

    // The application's top-level manager; a plain StyleManager until another is installed.
    static std::shared_ptr<IStyleManager> topLevel();
    // Null puts a fresh plain StyleManager in its place.
    static void setTopLevel(std::shared_ptr<IStyleManager> manager);

    // The declaration kept under `key`, or null.
    virtual std::shared_ptr<StyleDeclaration> declaration(std::string_view key) const = 0;
    // A new declaration for `selector`, kept under its key in place of any there before.
    virtual std::shared_ptr<StyleDeclaration> createDeclaration(const Selector& selector) = 0;
    // Lets the declaration of `key` go; `restyle` asks for the components to be restyled at once.
    virtual void removeDeclaration(std::string_view key, bool restyle) = 0;
    // Discards the root of inherited values and builds it again from the global declaration.
    virtual void rebuildInheritedRoot() = 0;

    // A declaration this manager holds changed `property` (set or cleared).
    virtual void localValueChanged(const StyleDeclaration& declaration, std::string_view property) = 0;
};

}  // namespace platform::ui::styles
