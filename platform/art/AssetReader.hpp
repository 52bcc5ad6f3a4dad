#pragma once

#include <cstdint>

#include "platform/art/BitmapModel.hpp"
#include "platform/art/ElementReader.hpp"
#include "platform/art/PackageFolder.hpp"
#include "platform/art/SoundModel.hpp"
#include "platform/xml/Node.hpp"

namespace platform::art::detail {

// Reads the symbols that are data rather than containers: bitmaps, sounds and XML documents.
class AssetReader {
public:
    // Files the package names that are larger than `fileCap` bytes are refused unread.
    AssetReader(const PackageFolder& folder, std::uintmax_t fileCap) : folder_(folder), fileCap_(fileCap) {}

    BitmapModel readBitmap(const ElementReader& bitmap) const;
    SoundModel readSound(const ElementReader& sound) const;
    // The one element the symbol holds, as the root of a document of its own.
    static xml::Node readDocument(const ElementReader& document);

private:
    std::filesystem::path resolve(const ElementReader& element, std::string_view fileName) const;
    system::ConfinedFile open(const ElementReader& element, std::string_view fileName) const;
    std::vector<std::uint8_t> pngBytes(const ElementReader& bitmap, const std::string& fileName) const;

    const PackageFolder& folder_;
    std::uintmax_t fileCap_;
};

}  // namespace platform::art::detail
