// The art package reader, beside the test table package's files, then every symbol it exports
// and its main timeline made into display nodes, an exported bitmap's pixels decoded.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/art/ArtPackage.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/Bitmap.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::path(PP_SOURCE_DIR) / "tests/fixtures/art/table";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        platform::art::PackageModel model = platform::art::PackageReader::readText(text, folder);
        std::vector<std::string> exports;
        for (const auto& symbol : model.symbols) {
            if (!symbol.exportName.empty() && (symbol.clip() || symbol.sprite() || symbol.bitmap())) {
                exports.push_back(symbol.exportName);
            }
        }
        platform::art::ClassRegistry classes;
        platform::art::ArtPackage package(std::move(model), classes);
        (void)package.createRoot();
        for (const auto& name : exports) {
            const auto node = package.createInstance(name);
            // Pictures are decoded when first read, not when the package is.
            if (const auto* bitmap = dynamic_cast<const platform::display::Bitmap*>(node.get());
                bitmap != nullptr && bitmap->bitmapData()) {
                (void)bitmap->bitmapData()->getPixel32(0, 0);
            }
        }
        package.unload();
    } catch (const platform::art::ArtError&) {
        // Refused, as a bad package should be.
    }
    return 0;
}
