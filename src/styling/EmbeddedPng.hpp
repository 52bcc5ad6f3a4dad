#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "styling/StyleTable.hpp"

namespace pocketforge::styling {

// One picture the build drew and compiled into a module.
struct EmbeddedPng {
    std::string_view name;
    std::span<const std::uint8_t> bytes;
};

// The pictures as class-level references, one per name.
ImageSet makeImageSet(std::span<const EmbeddedPng> pngs);

// A setting's value that refers to the picture `name` of `images`; a table naming a picture its
// module does not pack is a fault of the build.
StyleValue pictureOf(const ImageSet& images, std::string_view name);

}  // namespace pocketforge::styling
