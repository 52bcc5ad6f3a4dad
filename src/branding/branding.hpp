#pragma once

#include <span>

#include "styling/EmbeddedPng.hpp"
#include "styling/StyleModule.hpp"

namespace pocketforge::branding {

// The brand layer: the brand's palette, casino logo and tab-bar icons laid over the base theme,
// 66 selectors and 185 settings with eleven pictures; 22 of its selectors are the base theme's.
class branding : public styling::StyleModule {
public:
    branding() = default;

    const styling::StyleTable& table() const override { return classTable(); }

    // Shared by every instance, made when the class is first used.
    static const styling::ImageSet& images();
    static const styling::StyleTable& classTable();
};

// The pictures the build drew for the brand layer (generated).
std::span<const styling::EmbeddedPng> brandLayerPngs();

}  // namespace pocketforge::branding
