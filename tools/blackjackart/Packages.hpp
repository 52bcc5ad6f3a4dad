#pragma once

#include <filesystem>

// The blackjack's demo art packages, each written into one folder (see tools/README.md for their
// symbols). Every function writes one package with its pictures and sounds.
namespace tools::blackjackart {

void writeCards(const std::filesystem::path& folder);      // silverdeal_cards
void writeSkin(const std::filesystem::path& folder);       // silverdeal_skin
void writeChips(const std::filesystem::path& folder);      // silverdeal_chips
void writeConsole(const std::filesystem::path& folder);    // silverdeal_console
void writeOptions(const std::filesystem::path& folder);    // silverdeal_options
void writePaytable(const std::filesystem::path& folder);   // silverdeal_paytable
void writeTutorial(const std::filesystem::path& folder);   // tutorial
void writePromotion(const std::filesystem::path& folder);  // silverdeal_practice
void writeSplash(const std::filesystem::path& folder);     // silverdeal_splashscreen
void writeGlyphs(const std::filesystem::path& folder);     // silverdeal_skinlang
void writeSounds(const std::filesystem::path& folder);     // silverdeal_sounds

inline void writeAllPackages(const std::filesystem::path& folder) {
    writeCards(folder);
    writeSkin(folder);
    writeChips(folder);
    writeConsole(folder);
    writeOptions(folder);
    writePaytable(folder);
    writeTutorial(folder);
    writePromotion(folder);
    writeSplash(folder);
    writeGlyphs(folder);
    writeSounds(folder);
}

}  // namespace tools::blackjackart
