#include "platform/display/FixedTextEngine.hpp"

#include <algorithm>
#include <vector>

namespace platform::display {

namespace {

// Code points, not bytes: a multi-byte UTF-8 character advances once.
std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string_view> hardLines(std::string_view text) {
    // The result has at least one line: empty text gives one empty line, and a final break adds an
    // empty last line. "a\r\nb" gives "a" and "b", since the pair counts as one break.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    return lines;
}

std::vector<std::size_t> wordLengths(std::string_view line) {
    // Adjacent spaces yield words of length 0: "ab  c" gives 2, 0, 1.
    std::vector<std::size_t> lengths;
    std::size_t start = 0;
    for (std::size_t space = line.find(' '); space != std::string_view::npos; space = line.find(' ', start)) {
        lengths.push_back(characters(line.substr(start, space - start)));
        start = space + 1;
    }
    lengths.push_back(characters(line.substr(start)));
    return lengths;
}

// Greedy wrapping in whole characters: words join with one space while they fit; a word longer than
// a line is cut into pieces of a line each.
void wrapLine(std::string_view line, double perCharacter, double wrapWidth, std::vector<double>& widths) {
    if (wrapWidth <= 0) {
        widths.push_back(static_cast<double>(characters(line)) * perCharacter);
        return;
    }
    const auto fits = std::max<std::size_t>(1, static_cast<std::size_t>(wrapWidth / perCharacter));
    std::size_t current = 0;
    const auto flush = [&](std::size_t count) {
        widths.push_back(static_cast<double>(count) * perCharacter);
    };
    for (std::size_t length : wordLengths(line)) {
        for (; length > fits; length -= fits) {
            if (current > 0) {
                flush(current);
                current = 0;
            }
            flush(fits);
        }
        const std::size_t joined = current == 0 ? length : current + 1 + length;
        if (joined <= fits) {
            current = joined;
        } else {
            flush(current);
            current = length;
        }
    }
    flush(current);
}

}  // namespace

TextMetrics FixedTextEngine::measure(std::string_view text, const TextFormat& format,
                                     double wrapWidth) const {
    const double size = format.size.value_or(12);
    const double perCharacter = size * (format.bold.value_or(false) ? BOLD_ADVANCE : ADVANCE);
    const double lineHeight = size * LINE + format.leading.value_or(0);
    std::vector<double> widths;
    for (const auto line : hardLines(text)) {
        wrapLine(line, perCharacter, wrapWidth, widths);
    }
    TextMetrics metrics;
    metrics.lines = static_cast<int>(widths.size());
    metrics.width = *std::max_element(widths.begin(), widths.end());
    metrics.firstLineWidth = widths.front();
    metrics.firstLineHeight = size * LINE;
    metrics.lineHeight = lineHeight;
    metrics.height = size * LINE + lineHeight * static_cast<double>(metrics.lines - 1);
    return metrics;
}

namespace {

std::shared_ptr<const TextEngine>& installed() {
    // Created on first use, so it is ready even for callers that run during static initialisation.
    static std::shared_ptr<const TextEngine> engine = std::make_shared<FixedTextEngine>();
    return engine;
}

std::uint64_t installations = 0;

}  // namespace

const TextEngine& TextEngine::current() {
    return *installed();
}

void TextEngine::install(std::shared_ptr<const TextEngine> engine) {
    installed() = engine ? std::move(engine) : std::make_shared<FixedTextEngine>();
    ++installations;
}

std::uint64_t TextEngine::installation() noexcept {
    return installations;
}

}  // namespace platform::display
