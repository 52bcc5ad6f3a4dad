#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/art/ArtPackage.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/lang/Any.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::components::loader {

// One file the module loads, under its resource id.
//
// `data` holds what arrived: a platform::xml::Node for an XML file, a platform::art::LoadedPackage
// (the package and its root clip) for an art package, the bytes (std::vector<std::byte>) for raw
// data. setContent() fills it from the host's file response.
class LoaderContainer {
public:
    static constexpr std::string_view TYPE_XML = "xml";
    // Art packages are `<name>.art.xml` files; the configuration types them by this extension.
    static constexpr std::string_view TYPE_SWF = "art";
    static constexpr std::string_view TYPE_BIN = "bin";

    LoaderContainer(std::string idName, std::string fileName, std::string type, std::uint32_t fileSize = 0,
                    std::optional<std::string> proxy = std::nullopt, bool loaded = false);

    std::string idName;
    std::string fileName;
    std::string type;
    // Informative only.
    std::uint32_t fileSize = 0;
    // As configured; nothing reads it.
    std::optional<std::string> proxy;
    bool loaded = false;
    platform::lang::Any data;

    // Takes the member of the response that its request asked for and marks the file loaded.
    void setContent(const platform::host::FileResponse& response);

    // The loaded document, or an empty node.
    platform::xml::Node xml() const;
    // The loaded art package, or null.
    std::shared_ptr<platform::art::ArtPackage> package() const;
    // The loaded package's root clip, or null.
    std::shared_ptr<platform::display::MovieClip> clip() const;

    // Lets go of the content as its kind asks: a document is dropped, an art package is unloaded
    // (stopping every clip it made) and dropped, raw data stays until the record goes. Unloading
    // never fails outwards.
    void release() noexcept;
};

}  // namespace brx::corvid::games::components::loader
