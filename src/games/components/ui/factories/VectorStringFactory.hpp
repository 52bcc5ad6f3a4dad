#pragma once

#include <memory>
#include <optional>
#include <string>

#include "games/base/SingletonSlot.hpp"
#include "games/components/ui/factories/VectorStringConfig.hpp"
#include "games/interfaces/ITextFieldFactory.hpp"

namespace brx::corvid::games::components::ui::factories {

// Builds glyph text fields (kind "0"): each with its own glyph font and string, its formatter, and
// joined to its scale group and formatting region. One per module, made on first access.
class VectorStringFactory : public interfaces::ITextFieldFactory {
public:
    // Only instance() makes one; any other construction fails.
    VectorStringFactory();

    static VectorStringFactory& instance();
    // Drops the instance; the fields it built stay with their holders.
    static void kill() noexcept { slot_.reset(); }

    // Fails with the formatting registry's error for a formatter the formatting section lacks.
    std::shared_ptr<interfaces::IResizableComponentText> createTextField(
        const std::shared_ptr<base::BaseClass>& config,
        const std::optional<std::string>& id = std::nullopt) override;
    std::shared_ptr<base::BaseClass> buildConfig(const platform::xml::Node& field) override;

    // The definition's id followed by the epoch milliseconds and a counter, unique in the process even
    // for fields made within one millisecond.
    static std::string uniqueFieldId(const std::string& definitionId);

private:
    static inline base::SingletonSlot<VectorStringFactory> slot_{
        "VectorStringFactory is singleton and may not be instantiated."};
};

}  // namespace brx::corvid::games::components::ui::factories
