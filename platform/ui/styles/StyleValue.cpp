#include "platform/ui/styles/StyleValue.hpp"

#include <cstdio>
#include <utility>

#include "platform/lang/Conversions.hpp"

namespace platform::ui::styles {

ImageReference makeEmbeddedImage(std::string name, std::span<const std::uint8_t> png) {
    return std::make_shared<const EmbeddedImage>(std::move(name), png);
}

std::string describe(const StyleValue& value) {
    struct Describe {
        std::string operator()(double number) const { return lang::numberToText(number); }
        std::string operator()(const Colour& colour) const {
            char text[16];
            std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(colour.rgb));
            return text;
        }
        std::string operator()(const std::string& text) const { return "\"" + text + "\""; }
        std::string operator()(const SkinClass& skin) const { return "skin " + skin.name; }
        std::string operator()(const ImageReference& image) const {
            return "image " + (image ? image->name() : std::string("<none>"));
        }
    };
    return std::visit(Describe{}, value);
}

}  // namespace platform::ui::styles
