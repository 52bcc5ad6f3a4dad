// Writes the blackjack's demo art packages and sounds into one folder:
//     blackjack_art OUTPUT_FOLDER
#include <exception>
#include <filesystem>
#include <iostream>

#include "blackjackart/Packages.hpp"

// GCC says so by a macro, clang by a feature test.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PP_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PP_LEAK_CHECKED)
// fontconfig keeps its configuration for the life of the process; the leak checker is told to look
// past exactly that library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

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
