/*
 * Forwards asset lookups to the one TheMostIntelligentLoader instance and keeps no state of its
 * own. getClipByClassName goes to the server's application domain instead, while getResource and
 * getResourcePackage read the resource's record and check its loaded flag first.
 */
#include "games/components/Assets.hpp"

#include <stdexcept>
#include <string>

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/CorvidReference.hpp"

namespace brx::corvid::games::components {

using loader::TheMostIntelligentLoader;

namespace {

TheMostIntelligentLoader& registry() {
    // Asked for on each call instead of being kept, so no reference held here can go stale.
    return TheMostIntelligentLoader::instance();
}

}  // namespace

Assets::Assets() {
    throw std::runtime_error("Can\u2019t instantiate Assets!");
}

platform::xml::Node Assets::getXML(std::string_view resourceId) {
    return registry().getXml(resourceId);
}

platform::art::SoundEntry Assets::getSound(std::string_view assetId) {
    return registry().getSound(assetId);
}

std::shared_ptr<platform::display::MovieClip> Assets::getClip(std::string_view assetId) {
    return registry().getClip(assetId);
}

std::shared_ptr<platform::display::Bitmap> Assets::getBitmap(std::string_view assetId) {
    return registry().getBitmap(assetId);
}

std::shared_ptr<platform::display::BitmapData> Assets::getBitmapData(std::string_view assetId) {
    return registry().getBitmapData(assetId);
}

std::shared_ptr<platform::display::DisplayObjectContainer> Assets::getContainer(std::string_view assetId) {
    return registry().getContainer(assetId);
}

std::shared_ptr<platform::display::MovieClip> Assets::getClipByClassName(std::string_view className) {
    auto node = framework::CorvidReference::corvid().server().applicationDomain().createInstance(className);
    // The cast gives null both for a null node and for one that is not a MovieClip, so either case
    // ends in the error below and callers never receive a null clip.
    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(node)) {
        return clip;
    }
    throw std::runtime_error("Class [" + std::string(className) + "] makes no clip");
}

std::shared_ptr<platform::display::MovieClip> Assets::getResource(std::string_view resourceId) {
    const auto record = registry().getResourceContainer(resourceId);
    // The flag is tested first, so the record is not asked for its clip before loading is done.
    // Callers must expect null.
    return record->loaded ? record->clip() : nullptr;
}

std::shared_ptr<platform::art::ArtPackage> Assets::getResourcePackage(std::string_view resourceId) {
    const auto record = registry().getResourceContainer(resourceId);
    return record->loaded ? record->package() : nullptr;
}

bool Assets::exists(std::string_view assetId) {
    return registry().isAsset(assetId);
}

}  // namespace brx::corvid::games::components
