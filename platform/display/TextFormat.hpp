#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::display {

enum class TextAlign { left, center, right, justify };

// How a run of text looks. Unset fields take the field's default format when applied.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;  // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextAlign> align;
    std::optional<double> leading;  // extra pixels between lines

    // This format with every field that `over` sets taken from it.
    TextFormat merged(const TextFormat& over) const {
        TextFormat out = *this;
        const auto take = [](auto& field, const auto& value) {
            if (value) {
                field = value;
            }
        };
        take(out.font, over.font);
        take(out.size, over.size);
        take(out.color, over.color);
        take(out.bold, over.bold);
        take(out.italic, over.italic);
        take(out.underline, over.underline);
        take(out.align, over.align);
        take(out.leading, over.leading);
        return out;
    }

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace platform::display
