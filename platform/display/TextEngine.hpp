#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/display/TextFormat.hpp"

namespace platform::display {

// What a laid-out text measures, in pixels.
struct TextMetrics {
    double width = 0;   // the widest line
    double height = 0;  // all lines
    double firstLineWidth = 0;
    double firstLineHeight = 0;  // ascent + descent of the first line
    double lineHeight = 0;       // distance from one baseline to the next
    int lines = 0;
};

// Lays out and measures text for text fields. The rasteriser supplies the real one (fonts through
// fontconfig); FixedTextEngine gives exact, machine-independent numbers for tests.
class TextEngine {
public:
    virtual ~TextEngine() = default;

    // `format` has every field set. A wrap width of 0 or less lays the text out on its own lines
    // ("\n" and "\r" break lines) without wrapping.
    virtual TextMetrics measure(std::string_view text, const TextFormat& format, double wrapWidth) const = 0;

    // The engine text fields use; FixedTextEngine until another is installed.
    static const TextEngine& current();
    static void install(std::shared_ptr<const TextEngine> engine);
    // Counts the installations, so that what another engine measured can be told from what the
    // current one would.
    static std::uint64_t installation() noexcept;
};

}  // namespace platform::display
