#include "games/components/loader/TheMostIntelligentLoader.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "games/framework/CorvidReference.hpp"

namespace brx::corvid::games::components::loader {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;

namespace {

std::string bracketed(std::string_view id) {
    return "[" + std::string(id) + "]";
}

// The classes of every package the host has loaded for the module.
platform::host::IApplicationDomain& loadedClasses() {
    return framework::CorvidReference::corvid().server().applicationDomain();
}

// Finds first and erases by iterator, so the string_view needs no std::string key built for it. An
// id that is not in the map is ignored.
template <class Record>
void erase(TheMostIntelligentLoader::Map<Record>& map, std::string_view id) {
    if (const auto found = map.find(id); found != map.end()) {
        map.erase(found);
    }
}

}  // namespace

TheMostIntelligentLoader::TheMostIntelligentLoader() {
    slot_.admit();
    setClassDescription(CLASS_DESCRIPTION);
}

TheMostIntelligentLoader& TheMostIntelligentLoader::instance() {
    if (TheMostIntelligentLoader* registry = slot_.get()) {
        return *registry;
    }
    return slot_.make();
}

std::string TheMostIntelligentLoader::tail() const {
    return " - " + toString();
}

// Resources

std::shared_ptr<LoaderContainer> TheMostIntelligentLoader::addResource(
    std::string_view id, std::string_view fileName, std::string_view type, std::uint32_t fileSize,
    std::optional<std::string> proxy, bool loaded) {
    if (id.empty()) {
        throw std::runtime_error("Empty names NOT allowed." + tail());
    }
    // A known id returns before the file index is touched, so the new arguments are dropped.
    // Adding "a" with "x.xml" and then "a" with "y.xml" returns the record for "x.xml", and
    // "y.xml" gets no entry.
    if (const auto found = resourceMap_.find(id); found != resourceMap_.end()) {
        return found->second;
    }
    auto record = std::make_shared<LoaderContainer>(std::string(id), std::string(fileName), std::string(type),
                                                    fileSize, std::move(proxy), loaded);
    resourceMap_.emplace(std::string(id), record);
    // Several ids may share one file name: "a" and "b" both added with "x.xml" make two entries
    // here, and resourcesOfFile("x.xml") returns both records.
    resourcesByFile_.emplace(std::string(fileName), std::string(id));
    return record;
}

std::shared_ptr<LoaderContainer> TheMostIntelligentLoader::getResourceContainer(std::string_view id) const {
    if (const auto found = resourceMap_.find(id); found != resourceMap_.end()) {
        return found->second;
    }
    throw std::runtime_error("No ResourceMap by name " + bracketed(id) + " registered." + tail());
}

std::vector<std::shared_ptr<LoaderContainer>> TheMostIntelligentLoader::resourcesOfFile(
    std::string_view fileName) const {
    std::vector<std::shared_ptr<LoaderContainer>> found;
    // An unknown file name gives an empty range and therefore an empty result, not an error.
    const auto [first, last] = resourcesByFile_.equal_range(fileName);
    for (auto entry = first; entry != last; ++entry) {
        if (const auto resource = resourceMap_.find(entry->second); resource != resourceMap_.end()) {
            found.push_back(resource->second);
        }
    }
    return found;
}

// Removes one id's entry from the file index and leaves other ids of the same file in place. The
// record must still carry the file name it was registered with, since the search starts from that
// name.
void TheMostIntelligentLoader::forgetFile(const LoaderContainer& resource) {
    const auto [first, last] = resourcesByFile_.equal_range(resource.fileName);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second == resource.idName) {
            // Erasing invalidates the iterator, so the loop must end here.
            resourcesByFile_.erase(entry);
            return;
        }
    }
}

bool TheMostIntelligentLoader::isResource(std::string_view id) const {
    return resourceMap_.contains(id);
}

void TheMostIntelligentLoader::removeResource(std::string_view id) {
    const auto found = resourceMap_.find(id);
    if (found == resourceMap_.end()) {
        return;
    }
    // This copy of the pointer keeps the record alive once its map entry is erased. The record
    // leaves both maps before its content is released, so a lookup made during the unloading no
    // longer finds it.
    const auto record = found->second;
    resourceMap_.erase(found);
    forgetFile(*record);
    record->release();
}

void TheMostIntelligentLoader::removeAllResources() {
    // The records move to a local map first, so the loop walks a map that nothing else can change
    // while packages unload.
    auto resources = std::exchange(resourceMap_, {});
    resourcesByFile_.clear();
    for (const auto& [id, record] : resources) {
        record->release();
    }
}

// An id that was never registered counts as not loaded instead of failing. An asset whose resource
// is unknown therefore takes the stand-by path.
bool TheMostIntelligentLoader::isLoaded(std::string_view resource) const {
    const auto found = resourceMap_.find(resource);
    return found != resourceMap_.end() && found->second->loaded;
}

// Assets

std::shared_ptr<FContainer> TheMostIntelligentLoader::addAsset(std::string_view id, std::string_view resource,
                                                               std::string_view className,
                                                               std::string_view type,
                                                               std::optional<std::string> proxy) {
    // Without this, the later tests of asset->proxy would accept the empty text and look up an
    // asset under an empty id.
    if (proxy && proxy->empty()) {
        proxy.reset();
    }
    auto record = std::make_shared<FContainer>(FContainer{
        std::string(id), std::string(resource), std::string(className), std::string(type), std::move(proxy)});
    // The resource id is not checked, so assets can be registered before the resource they name.
    // Callers holding a replaced record keep the old one.
    fileMap_.insert_or_assign(std::string(id), record);
    return record;
}

// An unknown asset is an error that throws, unlike getStateToLoad(), which answers null for an
// unknown view.
std::shared_ptr<FContainer> TheMostIntelligentLoader::getAsset(std::string_view id) const {
    if (const auto found = fileMap_.find(id); found != fileMap_.end()) {
        return found->second;
    }
    throw std::runtime_error("No Instance with name " + bracketed(id) + " registered. Check your config." +
                             tail());
}

bool TheMostIntelligentLoader::isAsset(std::string_view id) const {
    return fileMap_.contains(id);
}

void TheMostIntelligentLoader::removeAsset(std::string_view id) {
    erase(fileMap_, id);
}

void TheMostIntelligentLoader::removeAllAssets() {
    fileMap_ = {};
}

// Views

std::shared_ptr<StateLoadObject> TheMostIntelligentLoader::addStateToLoad(
    std::string_view id, StateLoadObject::Files mustHave, StateLoadObject::Files niceToHave,
    StateLoadObject::Files other, std::vector<std::string> componentsMust,
    std::vector<std::string> componentsNice, std::vector<std::string> componentsOther) {
    auto record = std::make_shared<StateLoadObject>(
        StateLoadObject{std::string(id), std::move(mustHave), std::move(niceToHave), std::move(other),
                        std::move(componentsMust), std::move(componentsNice), std::move(componentsOther)});
    stateLoadList_.insert_or_assign(std::string(id), record);
    return record;
}

std::shared_ptr<StateLoadObject> TheMostIntelligentLoader::getStateToLoad(std::string_view id) const {
    const auto found = stateLoadList_.find(id);
    return found != stateLoadList_.end() ? found->second : nullptr;
}

void TheMostIntelligentLoader::removeStateToLoad(std::string_view id) {
    erase(stateLoadList_, id);
}

void TheMostIntelligentLoader::removeAllStateToLoad() {
    stateLoadList_ = {};
}

// Instances

std::shared_ptr<FContainer> TheMostIntelligentLoader::typedAsset(std::string_view id,
                                                                 std::string_view type) const {
    auto asset = getAsset(id);
    // The comparison is exact, including letter case.
    if (asset->type != type) {
        throw std::runtime_error("Asset " + bracketed(id) + " not of type " + std::string(type) +
                                 ". Problem in config?" + tail());
    }
    return asset;
}

// Stops a circle of proxies before it recurses without end. If a has proxy b, b has proxy c and c
// has proxy b, the chain grows to a, b, c; the second b is then found and the error says that the
// proxies of a lead back to b.
void TheMostIntelligentLoader::enterChain(Chain& chain, std::string_view id) const {
    if (std::ranges::find(chain, id) != chain.end()) {
        throw std::runtime_error("The proxies of asset " + bracketed(chain.front()) + " lead back to " +
                                 bracketed(id) + ". Check your config." + tail());
    }
    chain.emplace_back(id);
}

// Resolves one link of a proxy chain and calls itself for the next. Each link must be a registered
// asset of the clip type, so a sound used as a clip's proxy throws. The chain is shared by all the
// calls of one request.
std::shared_ptr<DisplayObject> TheMostIntelligentLoader::newClipNode(std::string_view id, Chain& chain) {
    const auto asset = typedAsset(id, TYPE_MOVIECLIP);
    enterChain(chain, id);
    std::shared_ptr<DisplayObject> node;
    // Once the resource is loaded the proxy is no longer considered: a class that cannot be made
    // is an error, not a reason to fall back.
    if (isLoaded(asset->resource)) {
        node = loadedClasses().createInstance(asset->className);
        if (!node) {
            throw std::runtime_error("No instance of class " + bracketed(asset->className) + " for asset " +
                                     bracketed(id) + tail());
        }
    } else if (asset->proxy) {
        node = newClipNode(*asset->proxy, chain);
    } else {
        node = std::make_shared<MovieClip>();
    }
    // Runs again at each level as the recursion returns, so the outermost name wins. If a stands
    // on proxy b, the node is first named b and then a, and the caller finds it under the id it
    // asked for.
    node->setName(std::string(id));
    return node;
}

std::shared_ptr<MovieClip> TheMostIntelligentLoader::getClip(std::string_view id) {
    Chain chain;
    const auto node = newClipNode(id, chain);
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(node)) {
        return clip;
    }
    throw std::runtime_error("Asset " + bracketed(id) + " is no clip. Problem in config?" + tail());
}

std::shared_ptr<DisplayObjectContainer> TheMostIntelligentLoader::getContainer(std::string_view id) {
    Chain chain;
    const auto node = newClipNode(id, chain);
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(node)) {
        return container;
    }
    throw std::runtime_error("Asset " + bracketed(id) + " is no container. Problem in config?" + tail());
}

std::shared_ptr<Bitmap> TheMostIntelligentLoader::getBitmap(std::string_view id) {
    Chain chain;
    // Only the final cast answers null; an unknown id, a wrong asset type or a circle of proxies
    // still throws from newClipNode().
    return std::dynamic_pointer_cast<Bitmap>(newClipNode(id, chain));
}

std::shared_ptr<BitmapData> TheMostIntelligentLoader::getBitmapData(std::string_view id) {
    const auto asset = getAsset(id);
    // Casting a null instance gives null, so a class that could not be made and one that makes no
    // bitmap end in the same error.
    const auto bitmap = std::dynamic_pointer_cast<Bitmap>(loadedClasses().createInstance(asset->className));
    if (!bitmap || !bitmap->bitmapData()) {
        throw std::runtime_error("Asset " + bracketed(id) + " of class " + bracketed(asset->className) +
                                 " is no bitmap. Problem in config?" + tail());
    }
    // The package's bitmaps share their pixels; a caller gets pixels of its own.
    return bitmap->bitmapData()->clone();
}

// An unregistered id throws, while a registered resource whose content is not XML gives an empty
// node.
platform::xml::Node TheMostIntelligentLoader::getXml(std::string_view id) const {
    const auto found = resourceMap_.find(id);
    if (found == resourceMap_.end()) {
        throw std::runtime_error("No resource with name " + bracketed(id) +
                                 " registered. Check your config." + tail());
    }
    return found->second->xml();
}

// Follows the same path as newClipNode(), but takes the sound from the asset's own package instead
// of the shared class lookup.
platform::art::SoundEntry TheMostIntelligentLoader::newSound(std::string_view id, Chain& chain) const {
    const auto asset = typedAsset(id, TYPE_SOUND);
    enterChain(chain, id);
    if (isLoaded(asset->resource)) {
        // The result of find() is used without a test because isLoaded() has just shown that the
        // id is registered.
        const auto package = resourceMap_.find(asset->resource)->second->package();
        // A resource can be loaded and still hold XML or raw bytes, in which case package() is
        // null.
        if (!package) {
            throw std::runtime_error("Asset " + bracketed(id) + ": resource " + bracketed(asset->resource) +
                                     " holds no art package to take its sound from." + tail());
        }
        return package->soundEntry(asset->className);
    }
    if (asset->proxy) {
        return newSound(*asset->proxy, chain);
    }
    return {};
}

platform::art::SoundEntry TheMostIntelligentLoader::getSound(std::string_view id) const {
    Chain chain;
    return newSound(id, chain);
}

// Life

void TheMostIntelligentLoader::dispose() {
    // The slot no longer holds this object after the first disposal, so a repeated call returns
    // here and cannot disturb a newer registry.
    if (slot_.get() != this) {
        return;
    }
    // Keep this object alive until the disposal has finished.
    const auto self = slot_.take();
    // The records go before BaseClass::dispose(), while the base part of the object is still in
    // use. Packages are unloaded after the views and assets that refer to them have been
    // forgotten.
    removeAllStateToLoad();
    removeAllAssets();
    removeAllResources();
    BaseClass::dispose();
}

}  // namespace brx::corvid::games::components::loader
