// Writes the blackjack's demo art packages and sounds into one folder, the pay-table page from the
// table's pay table (written by sim/blackjack's blackjack_paytable):
//     blackjack_art OUTPUT_FOLDER PAYTABLE.xml
#include <exception>
#include <filesystem>
#include <iostream>

#include "blackjackart/Packages.hpp"
#include "platform/render/FontconfigLeaks.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: blackjack_art OUTPUT_FOLDER PAYTABLE.xml\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const auto paytable = tools::blackjackart::readPaytable(argv[2]);
        std::filesystem::create_directories(folder);
        tools::blackjackart::writeAllPackages(folder, paytable);
    } catch (const std::exception& error) {
        std::cerr << "blackjack_art: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
