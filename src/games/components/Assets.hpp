#pragma once

#include <memory>
#include <string_view>

#include "platform/art/ArtPackage.hpp"
#include "platform/art/SoundEntry.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::components {

// Static access to the asset registry's instances by asset id, and to the loaded packages' classes
// by class name.
class Assets {
public:
    // Never instantiated.
    Assets();

    static platform::xml::Node getXML(std::string_view resourceId);
    static platform::art::SoundEntry getSound(std::string_view assetId);
    static std::shared_ptr<platform::display::MovieClip> getClip(std::string_view assetId);
    static std::shared_ptr<platform::display::Bitmap> getBitmap(std::string_view assetId);
    static std::shared_ptr<platform::display::BitmapData> getBitmapData(std::string_view assetId);
    static std::shared_ptr<platform::display::DisplayObjectContainer> getContainer(std::string_view assetId);
    // A new clip of the class, from the packages the host has loaded, without the registry.
    static std::shared_ptr<platform::display::MovieClip> getClipByClassName(std::string_view className);
    // The root clip of a loaded art package; null while it is not loaded and for files of other
    // kinds. An id that is not registered fails as the registry's getResourceContainer does.
    static std::shared_ptr<platform::display::MovieClip> getResource(std::string_view resourceId);
    // The loaded art package itself, whose exported symbols make new nodes; null as getResource is.
    static std::shared_ptr<platform::art::ArtPackage> getResourcePackage(std::string_view resourceId);
    static bool exists(std::string_view assetId);
};

}  // namespace brx::corvid::games::components
