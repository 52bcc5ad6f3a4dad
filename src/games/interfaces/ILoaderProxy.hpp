/*
 * Sets the contract for registering files and the symbols inside them, and for obtaining typed
 * content by asset id. A resource is recorded with its file name and type, an asset with the
 * resource and class name it comes from; the get calls then turn an asset id into a clip,
 * container, bitmap, sound or XML node.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/art/SoundEntry.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::components::loader {
// Both are only declared here: shared_ptr allows an incomplete type in signatures, while users
// that look inside need the full definition.
class LoaderContainer;
struct FContainer;
}  // namespace brx::corvid::games::components::loader

namespace brx::corvid::games::interfaces {

// The asset registry as its users see it: resources (loaded files) and assets (exported symbols),
// and new instances of the assets by id.
class ILoaderProxy {
public:
    virtual ~ILoaderProxy() = default;

    // The optional keeps an absent proxy distinct from an empty string.
    virtual std::shared_ptr<components::loader::FContainer> addAsset(
        std::string_view id, std::string_view resource, std::string_view className, std::string_view type,
        std::optional<std::string> proxy = std::nullopt) = 0;
    virtual std::shared_ptr<components::loader::FContainer> getAsset(std::string_view id) const = 0;
    virtual void removeAsset(std::string_view id) = 0;
    // Since loaded comes last, passing it means also spelling out the file size and the proxy.
    virtual std::shared_ptr<components::loader::LoaderContainer> addResource(
        std::string_view id, std::string_view fileName, std::string_view type, std::uint32_t fileSize = 0,
        std::optional<std::string> proxy = std::nullopt, bool loaded = false) = 0;
    virtual void removeResource(std::string_view id) = 0;
    virtual void removeAllResources() = 0;
    virtual void removeAllAssets() = 0;
    virtual std::shared_ptr<components::loader::LoaderContainer> getResourceContainer(
        std::string_view id) const = 0;
    // The clip, container and bitmap calls are non-const, so they are out of reach through a const
    // reference, unlike getXml() and getSound().
    virtual std::shared_ptr<platform::display::MovieClip> getClip(std::string_view id) = 0;
    virtual std::shared_ptr<platform::display::DisplayObjectContainer> getContainer(std::string_view id) = 0;
    virtual platform::xml::Node getXml(std::string_view id) const = 0;
    virtual std::shared_ptr<platform::display::Bitmap> getBitmap(std::string_view id) = 0;
    virtual std::shared_ptr<platform::display::BitmapData> getBitmapData(std::string_view id) = 0;
    virtual platform::art::SoundEntry getSound(std::string_view id) const = 0;
    virtual bool isAsset(std::string_view id) const = 0;
    virtual bool isResource(std::string_view id) const = 0;
};

}  // namespace brx::corvid::games::interfaces
