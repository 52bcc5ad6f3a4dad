#pragma once

#include "platform/display/TextEngine.hpp"

namespace platform::display {

// Every character advances 0.6 em (0.66 em bold), a line is 1.2 em plus the leading, so that
// tests can state metrics exactly. Wrapping breaks at spaces, or inside a word longer than a line.
class FixedTextEngine final : public TextEngine {
public:
    static constexpr double ADVANCE = 0.6;
    static constexpr double BOLD_ADVANCE = 0.66;
    static constexpr double LINE = 1.2;

    TextMetrics measure(std::string_view text, const TextFormat& format, double wrapWidth) const override;
};

}  // namespace platform::display
