#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/components/loader/LoaderContainer.hpp"
#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "platform/art/ArtPackage.hpp"
#include "platform/art/LoadedPackage.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/lang/Any.hpp"

namespace ui_test {

// One glyph symbol: its class name and the size of its art at scale 1.
struct Glyph {
    std::string className;
    double width = 20;
    double height = 30;
    // Drawn as seven segments when set; as a frame with a bar otherwise.
    char digit = 0;
};

// Writes a glyph font package in the art format: one sprite per glyph, whose art is an invisible box
// of the glyph's size (which gives its measures) with strokes on it: seven segments for the digits,
// a frame with a bar for anything else, nothing for a space.
class GlyphFontPackage {
public:
    static std::string xml(std::string_view name, const std::vector<Glyph>& glyphs) {
        std::string text = R"(<artPackage format="1" name=")" + std::string(name) + R"(" version="1">)";
        int index = 0;
        for (const auto& glyph : glyphs) {
            text += R"(<sprite id="glyph)" + std::to_string(index++) + R"(" export=")" + glyph.className +
                    R"("><shape name="art"><fill color="0x000000" alpha="0"/>)" +
                    rect(0, 0, glyph.width, glyph.height) + "<endFill/>" + strokes(glyph) +
                    "</shape></sprite>";
        }
        return text + "</artPackage>";
    }

    // Digits, the letters A, C, E, H, L, P, R and U and the signs $ € . , - and space, each drawn as
    // the prefix followed by the form the font looks for: the digit itself, the capital letter,
    // "Lower" and the capital for the small e, the friendly names for the signs.
    static std::vector<Glyph> standard(const std::string& prefix) {
        std::vector<Glyph> glyphs;
        for (char digit = '0'; digit <= '9'; ++digit) {
            glyphs.push_back({prefix + digit, 20, 30, digit});
        }
        for (const char* letter : {"A", "C", "E", "H", "L", "P", "R", "U", "LowerE"}) {
            glyphs.push_back({prefix + letter, 20, 30});
        }
        for (const char* sign : {"Dollar", "Euro"}) {
            glyphs.push_back({prefix + sign, 20, 30});
        }
        for (const char* sign : {"FullStop", "Comma", "Hyphen", "Space"}) {
            glyphs.push_back({prefix + sign, 10, 30});
        }
        return glyphs;
    }

    // Registers the package with the asset registry under `resourceId`, not loaded yet.
    static void registerResource(std::string_view resourceId, std::string_view fileName = "font.art.xml") {
        registry().addResource(resourceId, fileName,
                               brx::corvid::games::components::loader::LoaderContainer::TYPE_SWF);
    }

    // The package arrives in the registry, as the loader would put it there.
    static void arrive(std::string_view resourceId, std::string_view packageXml) {
        auto package = std::make_shared<platform::art::ArtPackage>(
            platform::art::PackageReader::readText(packageXml, "."));
        const auto record = registry().getResourceContainer(resourceId);
        record->data = platform::lang::Any(platform::art::LoadedPackage{package, package->createRoot()});
        record->loaded = true;
    }

private:
    static brx::corvid::games::components::loader::TheMostIntelligentLoader& registry() {
        return brx::corvid::games::components::loader::TheMostIntelligentLoader::instance();
    }

    static std::string number(double value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
    static std::string rect(double x, double y, double width, double height) {
        return R"(<rect x=")" + number(x) + R"(" y=")" + number(y) + R"(" width=")" + number(width) +
               R"(" height=")" + number(height) + R"("/>)";
    }

    // The digit's segments, in the order a b c d e f g (top, upper right, lower right, bottom, lower
    // left, upper left, middle).
    static const char* segmentsOf(char digit) {
        static const std::map<char, const char*> kSegments{
            {'0', "abcdef"}, {'1', "bc"},     {'2', "abdeg"}, {'3', "abcdg"},   {'4', "bcfg"},
            {'5', "acdfg"},  {'6', "acdefg"}, {'7', "abc"},   {'8', "abcdefg"}, {'9', "abcdfg"}};
        const auto found = kSegments.find(digit);
        return found == kSegments.end() ? nullptr : found->second;
    }

    static std::string strokes(const Glyph& glyph) {
        const double w = glyph.width;
        const double h = glyph.height;
        const double t = std::max(1.0, w / 7);
        if (glyph.className.ends_with("Space")) {
            return {};
        }
        std::string art = R"(<fill color="0xF2C230"/>)";
        if (const char* segments = segmentsOf(glyph.digit)) {
            const double m = h / 2;
            for (const char* s = segments; *s; ++s) {
                switch (*s) {
                    case 'a':
                        art += rect(t, 0, w - 2 * t, t);
                        break;
                    case 'b':
                        art += rect(w - t, t, t, m - t);
                        break;
                    case 'c':
                        art += rect(w - t, m, t, m - t);
                        break;
                    case 'd':
                        art += rect(t, h - t, w - 2 * t, t);
                        break;
                    case 'e':
                        art += rect(0, m, t, m - t);
                        break;
                    case 'f':
                        art += rect(0, t, t, m - t);
                        break;
                    case 'g':
                        art += rect(t, m - t / 2, w - 2 * t, t);
                        break;
                    default:
                        break;
                }
            }
        } else {
            art += rect(0, 0, w, t) + rect(0, h - t, w, t) + rect(0, 0, t, h) + rect(w - t, 0, t, h) +
                   rect(t, h / 2 - t / 2, w - 2 * t, t);
        }
        return art + "<endFill/>";
    }
};

}  // namespace ui_test
