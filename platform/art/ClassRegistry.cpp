/*
 * Keeps the factories by class name and makes nodes with them. Names and factories are checked on
 * the way in, and a factory's result on the way out, so create() never returns null.
 */
#include "platform/art/ClassRegistry.hpp"

#include <stdexcept>

#include "platform/art/ArtError.hpp"
#include "platform/art/ElementReader.hpp"

namespace platform::art {

namespace {

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

ClassRegistry& ClassRegistry::instance() {
    // Built on the first call, so code that registers classes during static initialisation finds
    // it ready.
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(std::string className, Factory factory) {
    if (!detail::ElementReader::isClassName(className)) {
        throw std::invalid_argument("ClassRegistry::add: " + inQuotes(className) +
                                    " is not a class name (dotted identifiers)");
    }
    if (!factory) {
        throw std::invalid_argument("ClassRegistry::add: class " + inQuotes(className) + " has no factory");
    }
    // A plain insert would keep the old factory when the name is already there.
    classes_.insert_or_assign(std::move(className), std::move(factory));
}

std::shared_ptr<display::Sprite> ClassRegistry::create(std::string_view className) const {
    const auto found = classes_.find(className);
    if (found == classes_.end()) {
        throw ArtError("class " + inQuotes(className) + " is not registered");
    }
    // A copy: the factory may register classes, replacing itself.
    const Factory factory = found->second;
    auto node = factory();
    if (!node) {
        throw ArtError("the factory of class " + inQuotes(className) + " made no node");
    }
    return node;
}

}  // namespace platform::art
