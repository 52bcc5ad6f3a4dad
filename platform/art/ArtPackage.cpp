/*
 * Serves a package's symbols by class name through a symbol factory built from the package model.
 * The constructor copies the name, version, load information and sounds out of the model and hands
 * the rest to the factory, so those copies outlive unloading. Calls that need a symbol go through
 * factory(), which throws once the package is unloaded, while hasDefinition() and isInstanceOf()
 * answer false instead. A null factory_ is the whole of the unloaded state, and nothing here sets
 * it again after unload().
 */
#include "platform/art/ArtPackage.hpp"

#include "platform/art/ArtError.hpp"
#include "platform/art/SymbolFactory.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Event.hpp"

namespace platform::art {

namespace {

using display::MovieClip;

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::vector<SoundEntry> soundsOf(const detail::SymbolFactory& factory) {
    std::vector<SoundEntry> sounds;
    for (const std::string& id : factory.model().loadInfo.soundIds) {
        // The reader has checked that each names a sound symbol.
        sounds.push_back(detail::SymbolFactory::soundEntryOf(*factory.symbolById(id)));
    }
    return sounds;
}

// The clips of a tree, parents before children, bottom child first.
void collectClips(const std::shared_ptr<display::DisplayObject>& node,
                  std::vector<std::shared_ptr<MovieClip>>& into) {
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(node)) {
        into.push_back(std::move(clip));
    }
    // A second test rather than an else, so that a clip which is also a container has its own
    // children walked.
    if (const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(node.get())) {
        for (const auto& child : container->children()) {
            collectClips(child, into);
        }
    }
}

}  // namespace

ArtPackage::ArtPackage(PackageModel model, ClassRegistry& classes)
    : name_(model.name), version_(model.version), loadInfo_(model.loadInfo) {
    // The model can be moved here because the initialisers above have already copied what they
    // need from it. The sounds come after, as they are looked up in the factory.
    factory_ = std::make_shared<detail::SymbolFactory>(std::make_shared<const PackageModel>(std::move(model)),
                                                       classes);
    sounds_ = soundsOf(*factory_);
}

bool ArtPackage::hasDefinition(std::string_view className) const {
    return loaded() && factory_->exportedAs(className) != nullptr;
}

std::shared_ptr<display::DisplayObject> ArtPackage::createInstance(std::string_view className) {
    return factory(className).makeSymbol(exported(className));
}

xml::Node ArtPackage::document(std::string_view className) const {
    const xml::Node* element = exported(className).document();
    if (element == nullptr) {
        failClass(className, "is no document");
    }
    return *element;
}

// An exported name wins over an id: when "click" is exported by one symbol and is the id of
// another, the exported one is taken, and if that one is no sound the call fails without trying
// the id.
SoundEntry ArtPackage::soundEntry(std::string_view name) const {
    const detail::SymbolFactory& symbols = factory(name);
    const SymbolModel* symbol = symbols.exportedAs(name);
    if (symbol == nullptr) {
        symbol = symbols.symbolById(name);
    }
    if (symbol == nullptr || symbol->sound() == nullptr) {
        failClass(name, "is no sound of the package's");
    }
    return detail::SymbolFactory::soundEntryOf(*symbol);
}

std::shared_ptr<MovieClip> ArtPackage::createRoot() {
    if (!loaded()) {
        throw ArtError("art package " + inQuotes(name_) + " is unloaded: it has no main timeline to make");
    }
    auto root = factory_->makeRoot();
    runFirstFrame(root);
    return root;
}

bool ArtPackage::isInstanceOf(const display::DisplayObject& node, std::string_view name) const {
    if (!loaded()) {
        return false;
    }
    const auto* origin = factory_->made().originOf(node);
    return origin != nullptr && origin->matches(name);
}

std::vector<std::string> ArtPackage::warnings() const {
    return loaded() ? factory_->warnings() : warnings_;
}

void ArtPackage::unload() {
    if (!loaded()) {
        return;
    }
    factory_->unload();
    // Copied while the factory still exists, since warnings() reads this member once factory_ is
    // null.
    warnings_ = factory_->warnings();
    factory_.reset();
}

detail::SymbolFactory& ArtPackage::factory(std::string_view className) const {
    if (!loaded()) {
        failClass(className, "is no longer defined: the package is unloaded");
    }
    return *factory_;
}

// The reference is to data reached through the factory, so use it at once and do not keep it
// across unload().
const SymbolModel& ArtPackage::exported(std::string_view className) const {
    const SymbolModel* symbol = factory(className).exportedAs(className);
    if (symbol == nullptr) {
        failClass(className, "is not exported by the package");
    }
    return *symbol;
}

void ArtPackage::failClass(std::string_view className, std::string_view why) const {
    throw ArtError("art package " + inQuotes(name_) + ": class " + inQuotes(className) + " " +
                   std::string(why));
}

// Runs each clip's frame 1 script now rather than on the next frame tick.
void ArtPackage::runFirstFrame(const std::shared_ptr<MovieClip>& root) {
    // The clips are gathered, and held by shared pointers, before a script runs. A script may then
    // add or remove children without upsetting the walk: a removed clip stays alive for its turn,
    // and an added one is not in this list.
    std::vector<std::shared_ptr<MovieClip>> clips;
    collectClips(root, clips);
    for (const auto& clip : clips) {
        clip->runDueFrameScript();
    }
}

}  // namespace platform::art
