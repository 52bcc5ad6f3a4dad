#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "games/components/ui/resizeable/BaseFont.hpp"

namespace brx::corvid::games::components::ui::resizeable {

// A glyph font drawn from an art package of the asset registry that exports one symbol per character,
// named the prefix followed by the character's form (see cacheCharacter). Each character is searched
// in the package once, after the package has arrived; its glyph is measured once.
class VectorFont : public BaseFont {
public:
    static constexpr std::string_view CLASS_DESCRIPTION =
        "brx.corvid.games.components.ui.resizeable.VectorFont";

    // Touches nothing until the first request.
    VectorFont(std::string prefix, std::string fontResourceContainer);

    // A fresh node for every successful request. A font package id the registry does not know fails
    // with the registry's error.
    std::shared_ptr<platform::display::DisplayObject> getCharacterImage(char16_t character) override;
    int getCharacterWidth(char16_t character) const override;
    int getCharacterHeight(char16_t character) const override;

    const std::string& fontResourceContainer() const noexcept { return fontResourceContainer_; }
    std::string prefix;

private:
    // The symbol for a character not looked up yet, stored with its measures; none for a missing glyph
    // (stored too) or while the package has not arrived (nothing stored).
    std::shared_ptr<platform::display::DisplayObject> cacheCharacter(char16_t character);
    // The first of the character's symbol names that the package exports, or empty.
    std::string findSymbol(const platform::art::ArtPackage& package, char16_t character) const;
    static int measure(const std::map<char16_t, double>& measures, char16_t character);

    std::string fontResourceContainer_;
    std::map<char16_t, double> _charWidth;
    std::map<char16_t, double> _charHeight;
};

}  // namespace brx::corvid::games::components::ui::resizeable
