// Writes the blackjack's demo art packages and sounds into one folder:
//     blackjack_art OUTPUT_FOLDER
#include <exception>
#include <filesystem>
#include <iostream>

#include "blackjackart/Packages.hpp"
#include "platform/render/FontconfigLeaks.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: blackjack_art OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        tools::blackjackart::writeAllPackages(folder);
    } catch (const std::exception& error) {
        std::cerr << "blackjack_art: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
