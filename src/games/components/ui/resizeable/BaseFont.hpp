#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "games/base/BaseClass.hpp"
#include "platform/art/ArtPackage.hpp"
#include "platform/display/DisplayObject.hpp"

namespace brx::corvid::games::components::ui::resizeable {

// A font that draws each character (one UTF-16 unit) as a node made from art. Keeps, per character
// looked up, the symbol that draws it or the mark that it has none.
class BaseFont : public base::BaseClass {
public:
    // An exported symbol of a loaded package, which makes a new node on every request.
    struct GlyphSymbol {
        std::shared_ptr<platform::art::ArtPackage> package;
        std::string className;
    };
    // None is the mark of a character without a glyph.
    using GlyphEntry = std::optional<GlyphSymbol>;

    // A new node for the character, or null when there is no glyph (yet).
    virtual std::shared_ptr<platform::display::DisplayObject> getCharacterImage(char16_t character) = 0;
    // The glyph's measures at scale 1, cut to integers; 0 until it was looked up, and without a glyph.
    virtual int getCharacterWidth(char16_t character) const = 0;
    virtual int getCharacterHeight(char16_t character) const = 0;
    // Whether the character has been decided: its glyph found or marked missing. Until then a request
    // looks again (the package may not have arrived yet).
    bool isLookedUp(char16_t character) const { return _charImages.contains(character); }

protected:
    std::map<char16_t, GlyphEntry> _charImages;
};

}  // namespace brx::corvid::games::components::ui::resizeable
