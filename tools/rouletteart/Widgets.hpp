#pragma once

#include <cstdint>
#include <string_view>

#include "blackjackart/PackageWriter.hpp"

// The symbol shapes the roulette's packages share: transparent hit areas, lettered plates and
// buttons with their state frames.
namespace tools::rouletteart {

// "HitArea": a transparent 100 x 40 sprite that buttons scale to their size.
void hitArea(blackjackart::PackageWriter& package);
// A transparent sprite of the size that takes taps ("area").
void hitSprite(blackjackart::PackageWriter& package, std::string_view id, double width, double height);
// A one-frame clip of a rounded plate ("back", a gradient from `top` to `bottom`) and its text ("label").
void labelClip(blackjackart::PackageWriter& package, std::string_view id, double width, double height,
               std::uint32_t top, std::uint32_t bottom, std::string_view text, double size);
// A sprite of a dark plate ("face") with its text ("label").
void labelSprite(blackjackart::PackageWriter& package, std::string_view id, double width, double height,
                 std::string_view text);
// A button of four frames labelled "Active", "Inactive", "Depressed" and "Hidden", each with its face,
// the scaled "HitArea" instance "hit" and (but when hidden) its label `labelName`: a text field, or
// where `contained` a sprite holding the text field "label", as the UI kit's art buttons read it.
enum class Label { field, contained };
void stateButton(blackjackart::PackageWriter& package, std::string_view id, double width, double height,
                 std::string_view labelName, std::string_view text, Label label = Label::contained);

}  // namespace tools::rouletteart
