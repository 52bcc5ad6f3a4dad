#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The roulette's demo art packages, each written into one folder (see tools/README.md for their
// symbols). Every function writes one package with its pictures and sounds.
namespace tools::rouletteart {

// One bet spot's hit rect on the felt, in the felt's design space of 800 x 480 units.
struct FeltRect {
    std::string id;  // "single_17", "dozen_2", "column_1", "redBlack_red", "18_low", ...
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The rects of the configuration's <felthitarea> groups that the felt shows: even, dozens and
// single. A file that cannot be read, or one without them, is a std::runtime_error naming it.
std::vector<FeltRect> readFeltRects(const std::filesystem::path& config);

void writeModuleArt(const std::filesystem::path& folder, const std::vector<FeltRect>& felt);  // zerowheel
void writePromotion(const std::filesystem::path& folder);  // winrealmoney
void writeTutorial(const std::filesystem::path& folder);   // tutorial-roulette
void writeSounds(const std::filesystem::path& folder);     // zerowheel_sounds

}  // namespace tools::rouletteart
