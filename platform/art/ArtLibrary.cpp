/*
 * Keeps the loaded packages in a list and finds classes by name through exporting(). A lookup that
 * finds a package is handed on to it; otherwise createInstance() and hasDefinition() fall back on
 * the registered classes, while document() and soundEntry() throw. So a true hasDefinition() does
 * not promise that a document or sound of that name exists.
 */
#include "platform/art/ArtLibrary.hpp"

#include <algorithm>

#include "platform/art/ArtError.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/art/SymbolClass.hpp"

namespace platform::art {

ArtLibrary::ArtLibrary(ClassRegistry& classes) : classes_(classes) {}

LoadedPackage ArtLibrary::load(const std::filesystem::path& file) {
    return load(PackageReader::readFile(file));
}

LoadedPackage ArtLibrary::load(PackageModel model) {
    auto package = std::make_shared<ArtPackage>(std::move(model), classes_);
    // Loaded before its first frame runs, so that the frame's scripts can make the package's classes.
    packages_.push_back(package);
    try {
        auto root = package->createRoot();
        // The list holds its own share, so moving this one out leaves the package loaded.
        return {std::move(package), std::move(root)};
    } catch (...) {
        // The local pointer keeps the package alive once the list has dropped it, so it can still
        // be unloaded.
        unload(package);
        throw;
    }
}

void ArtLibrary::unload(const std::shared_ptr<ArtPackage>& package) {
    // Matches by pointer: another package read from the same file stays.
    std::erase(packages_, package);
    package->unload();
}

bool ArtLibrary::hasDefinition(std::string_view className) const {
    return exporting(className) != nullptr || classes_.contains(className);
}

std::shared_ptr<display::DisplayObject> ArtLibrary::createInstance(std::string_view className) {
    if (ArtPackage* package = exporting(className)) {
        return package->createInstance(className);
    }
    if (!classes_.contains(className)) {
        failUndefined(className);
    }
    auto node = classes_.create(className);
    SymbolClass::announceReady(*node);
    return node;
}

xml::Node ArtLibrary::document(std::string_view className) const {
    if (ArtPackage* package = exporting(className)) {
        return package->document(className);
    }
    failUndefined(className);
}

SoundEntry ArtLibrary::soundEntry(std::string_view className) const {
    if (ArtPackage* package = exporting(className)) {
        return package->soundEntry(className);
    }
    failUndefined(className);
}

bool ArtLibrary::isInstanceOf(const display::DisplayObject& node, std::string_view name) const {
    // Asks the packages in turn rather than using exporting(): if two export the same name and the
    // second made the node, exporting() would give only the first.
    return std::ranges::any_of(packages_,
                               [&](const auto& package) { return package->isInstanceOf(node, name); });
}

// The pointer does not own the package, so it must not be kept past an unload().
ArtPackage* ArtLibrary::exporting(std::string_view className) const {
    const auto found = std::ranges::find_if(
        packages_, [className](const auto& package) { return package->hasDefinition(className); });
    return found == packages_.end() ? nullptr : found->get();
}

void ArtLibrary::failUndefined(std::string_view className) const {
    throw ArtError(
        "class \"" + std::string(className) +
        "\" is not defined: no loaded art package exports it and no class of that name is registered");
}

}  // namespace platform::art
