// Writes the roulette's demo art packages and sounds into one folder, the felt on the spots of the
// shipped configuration:
//     roulette_art OUTPUT_FOLDER zerowheel_config.xml
#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/render/FontconfigLeaks.hpp"
#include "rouletteart/Packages.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: roulette_art OUTPUT_FOLDER zerowheel_config.xml\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const auto felt = tools::rouletteart::readFeltRects(argv[2]);
        std::filesystem::create_directories(folder);
        tools::rouletteart::writeModuleArt(folder, felt);
        tools::rouletteart::writePromotion(folder);
        tools::rouletteart::writeTutorial(folder);
        tools::rouletteart::writeSounds(folder);
    } catch (const std::exception& error) {
        std::cerr << "roulette_art: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
