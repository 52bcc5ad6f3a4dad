#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The blackjack's demo art packages, each written into one folder (see tools/README.md for their
// symbols). Every function writes one package with its pictures and sounds.
namespace tools::blackjackart {

// One line of the pay table the table's rules give (a payout when `pays` is set, else a rule of play).
struct PaytableLine {
    std::string what;
    std::string pays;
};
// The lines of a file <paytable><line what=".." pays=".."/>...</paytable>; a file that cannot be read,
// holds no line or a line without `what` is a std::runtime_error naming it.
std::vector<PaytableLine> readPaytable(const std::filesystem::path& file);

void writeCards(const std::filesystem::path& folder);      // silverdeal_cards
void writeSkin(const std::filesystem::path& folder);       // silverdeal_skin
void writeChips(const std::filesystem::path& folder);      // silverdeal_chips
void writeConsole(const std::filesystem::path& folder);    // silverdeal_console
void writeOptions(const std::filesystem::path& folder);    // silverdeal_options
void writePaytable(const std::filesystem::path& folder,  // silverdeal_paytable
                   const std::vector<PaytableLine>& lines);
void writeTutorial(const std::filesystem::path& folder);   // tutorial
void writePromotion(const std::filesystem::path& folder);  // silverdeal_practice
void writeSplash(const std::filesystem::path& folder);     // silverdeal_splashscreen
void writeGlyphs(const std::filesystem::path& folder);     // silverdeal_skinlang
void writeSounds(const std::filesystem::path& folder);     // silverdeal_sounds

inline void writeAllPackages(const std::filesystem::path& folder, const std::vector<PaytableLine>& paytable) {
    writeCards(folder);
    writeSkin(folder);
    writeChips(folder);
    writeConsole(folder);
    writeOptions(folder);
    writePaytable(folder, paytable);
    writeTutorial(folder);
    writePromotion(folder);
    writeSplash(folder);
    writeGlyphs(folder);
    writeSounds(folder);
}

}  // namespace tools::blackjackart
