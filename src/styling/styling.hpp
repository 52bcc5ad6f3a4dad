#pragma once

#include <span>

#include "styling/EmbeddedPng.hpp"
#include "styling/StyleModule.hpp"

namespace pocketforge::styling {

// The base theme: the lobby's default look, 130 selectors and 675 settings with nine pictures.
class styling : public StyleModule {
public:
    styling() = default;

    const StyleTable& table() const override { return classTable(); }

    // Shared by every instance, made when the class is first used.
    static const ImageSet& images();
    static const StyleTable& classTable();
};

// The pictures the build drew for the base theme (generated).
std::span<const EmbeddedPng> baseThemePngs();

}  // namespace pocketforge::styling
