#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/art/ArtPackage.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/LoadedPackage.hpp"
#include "platform/art/PackageModel.hpp"
#include "platform/art/SoundEntry.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/xml/Node.hpp"

namespace platform::art {

// The packages loaded so far and the registered classes, as one place to look classes up by name.
//
// A name is looked up in the loaded packages first, in the order they were loaded, then among the
// registered classes: a package's symbol comes with its art and, when the symbol names the class, its
// behaviour too, while a registered class alone gives a node without art. So a name both exported
// and registered gives the symbol; one exported by two packages gives the first package's.
//
// Errors are ArtErrors that name the class.
class ArtLibrary {
public:
    explicit ArtLibrary(ClassRegistry& classes = ClassRegistry::instance());

    // Reads the package (see PackageReader for its errors).
    LoadedPackage load(const std::filesystem::path& file);
    LoadedPackage load(PackageModel model);

    // Stops every clip the package made and forgets the package, whose classes are then no longer
    // defined (see ArtPackage::unload). A package that is not loaded here is unloaded all the same.
    void unload(const std::shared_ptr<ArtPackage>& package);

    // In the order loaded.
    const std::vector<std::shared_ptr<ArtPackage>>& packages() const noexcept { return packages_; }

    // Whether a loaded package exports the name or a class of that name is registered.
    bool hasDefinition(std::string_view className) const;
    // A new node of the first loaded package's symbol of that class name, else of the registered
    // class; SymbolClass::symbolReady() tells a class's node made without a symbol that it is ready.
    std::shared_ptr<display::DisplayObject> createInstance(std::string_view className);
    xml::Node document(std::string_view className) const;
    // By class name; the sounds a package asks the host to register are in its sounds().
    SoundEntry soundEntry(std::string_view name) const;
    // Whether a loaded package made the node from that symbol (see ArtPackage::isInstanceOf).
    bool isInstanceOf(const display::DisplayObject& node, std::string_view name) const;

private:
    // The first loaded package that exports the name, or null.
    ArtPackage* exporting(std::string_view className) const;
    [[noreturn]] void failUndefined(std::string_view className) const;

    ClassRegistry& classes_;
    std::vector<std::shared_ptr<ArtPackage>> packages_;
};

}  // namespace platform::art
