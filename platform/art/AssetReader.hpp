#pragma once

#include "platform/art/BitmapModel.hpp"
#include "platform/art/ElementReader.hpp"
#include "platform/art/PackageFolder.hpp"
#include "platform/art/SoundModel.hpp"
#include "platform/xml/Node.hpp"

namespace platform::art::detail {

// Reads the symbols that are data rather than containers: bitmaps, sounds and XML documents.
class AssetReader {
public:
    explicit AssetReader(const PackageFolder& folder) : folder_(folder) {}

    BitmapModel readBitmap(const ElementReader& bitmap) const;
    SoundModel readSound(const ElementReader& sound) const;
    // The one element the symbol holds, as the root of a document of its own.
    static xml::Node readDocument(const ElementReader& document);

private:
    std::filesystem::path resolve(const ElementReader& element, std::string_view fileName) const;
    std::vector<std::uint8_t> pngBytes(const ElementReader& bitmap, const std::string& fileName) const;

    const PackageFolder& folder_;
};

}  // namespace platform::art::detail
