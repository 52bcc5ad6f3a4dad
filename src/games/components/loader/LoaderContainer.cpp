/*
 * Keeps the content of one file and hands it out by kind. setContent() fills data with one member
 * of the host's response, xml(), package() and clip() read it back by testing which type data
 * holds, and release() lets it go.
 */
#include "games/components/loader/LoaderContainer.hpp"

#include <cstddef>
#include <utility>
#include <vector>

namespace brx::corvid::games::components::loader {

using platform::art::LoadedPackage;
using platform::host::FileRequest;

LoaderContainer::LoaderContainer(std::string idName, std::string fileName, std::string type,
                                 std::uint32_t fileSize, std::optional<std::string> proxy, bool loaded)
    : idName(std::move(idName)),
      fileName(std::move(fileName)),
      type(std::move(type)),
      fileSize(fileSize),
      proxy(std::move(proxy)),
      loaded(loaded) {}

// The request's content type, not this record's type string, picks the member that is kept.
void LoaderContainer::setContent(const platform::host::FileResponse& response) {
    switch (response.request.contentType) {
        case FileRequest::ContentType::xml:
            data = response.xml;
            break;
        case FileRequest::ContentType::binary:
            data = response.bytes;
            break;
        case FileRequest::ContentType::package:
            data = response.package;
            break;
    }
    loaded = true;
}

platform::xml::Node LoaderContainer::xml() const {
    const auto* document = data.tryAs<platform::xml::Node>();
    return document ? *document : platform::xml::Node();
}

// Gives null before arrival and also when the content is XML or raw bytes, so callers must test
// the result.
std::shared_ptr<platform::art::ArtPackage> LoaderContainer::package() const {
    const auto* loadedPackage = data.tryAs<LoadedPackage>();
    return loadedPackage ? loadedPackage->package : nullptr;
}

std::shared_ptr<platform::display::MovieClip> LoaderContainer::clip() const {
    const auto* loadedPackage = data.tryAs<LoadedPackage>();
    return loadedPackage ? loadedPackage->root : nullptr;
}

void LoaderContainer::release() noexcept {
    if (data.is<platform::xml::Node>()) {
        data.reset();
    } else if (const auto* loadedPackage = data.tryAs<LoadedPackage>()) {
        // An exception leaving this noexcept function would end the program, so it stops here.
        try {
            if (loadedPackage->package) {
                loadedPackage->package->unload();
            }
        } catch (...) {
            // A package that cannot be unloaded is dropped all the same.
        }
        // Reset comes after unload() because loadedPackage points into data.
        data.reset();
    }
}

}  // namespace brx::corvid::games::components::loader
