#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/base/SingletonSlot.hpp"
#include "games/components/ui/factories/CachedTextfield.hpp"
#include "games/components/ui/factories/TextFieldTemplate.hpp"
#include "games/interfaces/IResizableComponentText.hpp"
#include "games/interfaces/ITextFieldFactory.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::components::ui::factories {

// Turns the configuration's "textfields" section into text fields: keeps its definitions by id and
// builds its cached instances at once. One per module, made by initialize() when the section arrives
// and dropped by kill() at exit.
class TextFieldAbstractFactory {
public:
    template <class Record>
    using Map = std::map<std::string, Record, std::less<>>;

    // Only initialize() makes one; any other construction fails.
    TextFieldAbstractFactory();

    // Replaces any earlier instance, then reads the definitions and builds the cache in document order.
    // A failure stops the reading; what was read before it stays.
    static void initialize(const platform::xml::Node& textfields);
    // A cached field (the same each time), else a new field of the definition with that id; its node is
    // named after the id. Null for an unknown id and while there is no instance.
    static std::shared_ptr<interfaces::IResizableComponentText> getTextField(std::string_view id);
    // Drops the definitions, the cache and the instance; fields already built stay with their holders.
    static void kill() noexcept { slot_.reset(); }
    static bool exists() noexcept { return slot_.exists(); }
    // Null while there is no instance.
    static TextFieldAbstractFactory* current() noexcept { return slot_.get(); }

    const Map<TextFieldTemplate>& textFieldDefinitions() const noexcept { return textFieldDefinitions_; }
    const Map<CachedTextfield>& textFieldCache() const noexcept { return textFieldCache_; }

private:
    // The factory of a field kind, or null for a kind none serves.
    static interfaces::ITextFieldFactory* factoryFor(std::string_view type);
    void parseDefinitions(const platform::xml::Node& definitions);
    void parseCacheInstances(const platform::xml::Node& cache);
    std::shared_ptr<interfaces::IResizableComponentText> createTextFieldFromFactory(
        std::string_view definitionId, const std::optional<std::string>& fieldId = std::nullopt) const;

    Map<TextFieldTemplate> textFieldDefinitions_;
    Map<CachedTextfield> textFieldCache_;

    static inline base::SingletonSlot<TextFieldAbstractFactory> slot_{
        "TextFieldAbstractFactory can not be instantiated"};
};

}  // namespace brx::corvid::games::components::ui::factories
