/*
 * Turns a UTF-16 unit into a glyph node by trying several symbol names in an art package and
 * remembering the outcome, found or missing. getCharacterImage answers from that memory or goes
 * through cacheCharacter, which searches and measures. The width and height calls only read what
 * such a search stored, so a character's image has to be requested before its measures mean
 * anything.
 */
#include "games/components/ui/resizeable/VectorFont.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "games/components/Assets.hpp"
#include "games/components/ui/resizeable/CharacterFriendlyName.hpp"
#include "platform/lang/Utf16.hpp"

namespace brx::corvid::games::components::ui::resizeable {

VectorFont::VectorFont(std::string prefix, std::string fontResourceContainer)
    : prefix(std::move(prefix)), fontResourceContainer_(std::move(fontResourceContainer)) {
    setClassDescription(CLASS_DESCRIPTION);
}

std::shared_ptr<platform::display::DisplayObject> VectorFont::getCharacterImage(char16_t character) {
    if (const auto entry = _charImages.find(character); entry != _charImages.end()) {
        const auto& symbol = entry->second;
        // An entry without a symbol is a glyph known to be missing and gives null without a new
        // search.
        return symbol ? symbol->package->createInstance(symbol->className) : nullptr;
    }
    return cacheCharacter(character);
}

int VectorFont::getCharacterWidth(char16_t character) const {
    return measure(_charWidth, character);
}

int VectorFont::getCharacterHeight(char16_t character) const {
    return measure(_charHeight, character);
}

int VectorFont::measure(const std::map<char16_t, double>& measures, char16_t character) {
    const auto found = measures.find(character);
    // Fractions are cut, not rounded: 12.9 gives 12. A character not looked up yet measures 0, the
    // same as a missing glyph.
    return found == measures.end() ? 0 : static_cast<int>(std::trunc(found->second));
}

std::shared_ptr<platform::display::DisplayObject> VectorFont::cacheCharacter(char16_t character) {
    const auto package = Assets::getResourcePackage(fontResourceContainer_);
    if (!package) {
        // Nothing is stored here, so the character stays undecided and a later request tries the
        // package again.
        return nullptr;
    }
    std::shared_ptr<platform::display::DisplayObject> image;
    // A package that fails while it is searched has no glyph for the character.
    try {
        if (auto className = findSymbol(*package, character); !className.empty()) {
            image = package->createInstance(className);
            const auto bounds = image->getBounds(image.get());
            _charImages[character] = GlyphSymbol{package, std::move(className)};
            _charWidth[character] = bounds.width;
            _charHeight[character] = bounds.height;
            return image;
        }
    } catch (const std::exception&) {
    }
    // Reached when no name matched or when the search threw. All three maps are written, which
    // also overwrites a partly stored glyph.
    _charImages[character] = std::nullopt;
    _charWidth[character] = 0;
    _charHeight[character] = 0;
    return nullptr;
}

// Candidates are tried in the order they are pushed. For 'a' that is the prefix with LOWER_CASE
// and "A", then the prefix with "a", then the friendly and legacy names if there are any, and last
// the prefix with "97". 'A' has no distinct upper form and starts at the second.
std::string VectorFont::findSymbol(const platform::art::ArtPackage& package, char16_t character) const {
    std::vector<std::string> names;
    const char16_t upper = platform::lang::toUpperCase(character);
    if (upper != character) {
        names.push_back(prefix + std::string(CharacterFriendlyName::LOWER_CASE) +
                        platform::lang::unitToUtf8(upper));
    }
    if (const auto itself = platform::lang::unitToUtf8(character); !itself.empty()) {
        names.push_back(prefix + itself);
    }
    if (const auto friendly = CharacterFriendlyName::getFriendlyName(character)) {
        names.push_back(prefix + std::string(*friendly));
    }
    if (const auto legacy = CharacterFriendlyName::getLegacyName(character)) {
        names.push_back(prefix + std::string(*legacy));
    }
    names.push_back(prefix + std::to_string(static_cast<unsigned>(character)));
    for (auto& name : names) {
        if (package.hasDefinition(name)) {
            return std::move(name);
        }
    }
    return {};
}

}  // namespace brx::corvid::games::components::ui::resizeable
