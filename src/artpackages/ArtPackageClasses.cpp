/*
 * Fills a class registry with one timeline factory for each art package in a fixed table. Each is
 * registered under the package's name with ".MainTimeline" added, and its factory makes a new
 * timeline from the record's version and game at every call. The pay table package gets a timeline
 * type of its own; the others share one.
 */
#include "artpackages/ArtPackageClasses.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "artpackages/PayTableTimeline.hpp"
#include "artpackages/VersionedTimeline.hpp"

namespace brx::corvid::artpackages {

namespace {

struct PackageRecord {
    std::string_view package;
    std::string_view version;
    std::string_view game;
};

// Used in the table and in the loop's test, so the two cannot drift apart.
constexpr std::string_view kPayTablePackage = "ruinrunner_paytables";

// Keep the size equal to the number of entries: too small does not compile, while too large adds
// empty records, registered as ".MainTimeline".
constexpr std::array<PackageRecord, 18> kPackages{{
    {"silverdeal_cards", "38.0.0.2", "Silver Deal"},
    {"silverdeal_skin", "38.0.0.2-en", "Silver Deal"},
    {"silverdeal_sounds", "38.0.0.2-en", "Silver Deal"},
    {"zerowheel_sounds", "38.0.0.2-en", "Zero Wheel"},
    {"snd_backgroundsounds", "38.0.0.2", "Ruin Runner"},
    {"ruinrunner_baseslot", "38.0.0.3-en", "Ruin Runner"},
    {"ruinrunner_freespins", "38.0.0.6-en", "Ruin Runner"},
    {"ruinrunner_paylines", "38.0.0.2", "Ruin Runner"},
    {"ruinrunner_selector", "38.0.0.3", "Ruin Runner"},
    {"ruinrunner_bonus", "38.0.0.2-en", "Ruin Runner"},
    {kPayTablePackage, "38.0.0.8-en", "Ruin Runner"},
    {"slotoptions_nogamble", "38.0.0.4-en", "Ruin Runner"},
    {"nightcipher_splashscreen", "38.0.0.2-en", "NightCipher"},
    {"freespinscommon", "38.0.0.3-en", "NightCipher"},
    {"optionsselector", "38.0.0.4-en", "NightCipher"},
    // Two slot games that have no other package in this system.
    {"slotconsole", "38.0.0.7-en", "Lantern Tide"},
    {"slotoptions_gamble", "38.0.0.4-en", "Copper Comet"},
    {"tutorial", "38.0.0.1-en", ""},
}};

}  // namespace

void registerArtPackageClasses(platform::art::ClassRegistry& classes) {
    for (const PackageRecord& record : kPackages) {
        // Copied into strings that the factories capture by value, so each owns its text.
        std::string version(record.version);
        std::string game(record.game);
        platform::art::ClassRegistry::Factory factory;
        if (record.package == kPayTablePackage) {
            factory = [version, game] { return std::make_shared<PayTableTimeline>(version, game); };
        } else {
            factory = [version, game] { return std::make_shared<VersionedTimeline>(version, game); };
        }
        classes.add(std::string(record.package) + ".MainTimeline", std::move(factory));
    }
}

}  // namespace brx::corvid::artpackages
