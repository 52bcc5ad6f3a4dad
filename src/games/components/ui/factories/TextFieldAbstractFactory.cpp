/*
 * Keeps a module's field definitions and prebuilt fields, and hands out fields by id. A request
 * tries the cache first and otherwise builds a new field from the definition. The factory that
 * factoryFor() picks for the kind both parses the settings and builds from them, so this class
 * passes the config along without looking inside.
 */
#include "games/components/ui/factories/TextFieldAbstractFactory.hpp"

#include <utility>

#include "games/components/ui/factories/TextFieldType.hpp"
#include "games/components/ui/factories/VectorStringFactory.hpp"

namespace brx::corvid::games::components::ui::factories {

TextFieldAbstractFactory::TextFieldAbstractFactory() {
    slot_.admit();
}

void TextFieldAbstractFactory::initialize(const platform::xml::Node& textfields) {
    // In the slot before it reads, so that what it read stays when a definition fails; kept here too,
    // so that a field built meanwhile cannot drop it.
    const auto reading = slot_.build();
    slot_.set(reading);
    // Definitions must come first: a cached instance is built at once, and one whose definition is
    // not stored yet would get a null field.
    reading->parseDefinitions(textfields.child("definitions"));
    reading->parseCacheInstances(textfields.child("cache"));
}

std::shared_ptr<interfaces::IResizableComponentText> TextFieldAbstractFactory::getTextField(
    std::string_view id) {
    // This shared pointer keeps the factory and its maps alive until the return, even if the slot
    // is emptied meanwhile.
    const auto factory = slot_.shared();
    if (!factory) {
        return nullptr;
    }
    std::shared_ptr<interfaces::IResizableComponentText> field;
    // An entry whose field is null is still a hit: the result is null, and a definition of the
    // same id is not tried.
    if (const auto cached = factory->textFieldCache_.find(id); cached != factory->textFieldCache_.end()) {
        field = cached->second.field;
    } else {
        // No field id is passed, so the kind's factory has to choose one; the name set below is
        // the requested id all the same.
        field = factory->createTextFieldFromFactory(id);
    }
    if (field) {
        field->setName(std::string(id));
    }
    return field;
}

interfaces::ITextFieldFactory* TextFieldAbstractFactory::factoryFor(std::string_view type) {
    return type == TextFieldType::VECTOR ? &VectorStringFactory::instance() : nullptr;
}

void TextFieldAbstractFactory::parseDefinitions(const platform::xml::Node& definitions) {
    for (const auto& field : definitions.children("field")) {
        TextFieldTemplate definition{std::string(field.attributeOr("id", "")),
                                     std::string(field.attributeOr("type", "")), nullptr};
        if (auto* factory = factoryFor(definition.type)) {
            // For a kind without a factory the config stays null. The definition is stored anyway,
            // and building from it gives null.
            definition.config = factory->buildConfig(field);
        }
        // Copied, because the key and the record both need the id. A repeated id replaces the
        // earlier definition.
        auto id = definition.id;
        textFieldDefinitions_.insert_or_assign(std::move(id), std::move(definition));
    }
}

void TextFieldAbstractFactory::parseCacheInstances(const platform::xml::Node& cache) {
    for (const auto& instance : cache.children("instance")) {
        CachedTextfield entry{std::string(instance.attributeOr("id", "")),
                              std::string(instance.attributeOr("type", "")), nullptr};
        // Here "type" holds a definition's id, whereas on a definition it holds the kind, such as
        // "0".
        entry.field = createTextFieldFromFactory(entry.type, entry.id);
        auto id = entry.id;
        textFieldCache_.insert_or_assign(std::move(id), std::move(entry));
    }
}

std::shared_ptr<interfaces::IResizableComponentText> TextFieldAbstractFactory::createTextFieldFromFactory(
    std::string_view definitionId, const std::optional<std::string>& fieldId) const {
    const auto definition = textFieldDefinitions_.find(definitionId);
    if (definition == textFieldDefinitions_.end() || !definition->second.config) {
        return nullptr;
    }
    auto* factory = factoryFor(definition->second.type);
    return factory ? factory->createTextField(definition->second.config, fieldId) : nullptr;
}

}  // namespace brx::corvid::games::components::ui::factories
