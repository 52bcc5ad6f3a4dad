/*
 * Turns a module's compiled-in pictures into named image references and looks them up for style
 * tables.
 */
#include "styling/EmbeddedPng.hpp"

#include <memory>
#include <stdexcept>
#include <string>

namespace pocketforge::styling {

ImageSet makeImageSet(std::span<const EmbeddedPng> pngs) {
    ImageSet images;
    for (const auto& png : pngs) {
        // The name is copied because the set owns its keys; a repeated name keeps the first
        // picture, as emplace never overwrites.
        images.emplace(std::string(png.name),
                       platform::ui::styles::makeEmbeddedImage(std::string(png.name), png.bytes));
    }
    return images;
}

StyleValue pictureOf(const ImageSet& images, std::string_view name) {
    const auto found = images.find(name);
    if (found == images.end()) {
        throw std::logic_error("no picture named " + std::string(name) + " is packed in the module");
    }
    return found->second;
}

}  // namespace pocketforge::styling
