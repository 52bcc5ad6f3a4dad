/*
 * Turns a package's bitmap, sound and document elements into models, refusing attributes and
 * content that do not belong. Files are reached through the shared PackageFolder, whose errors are
 * thrown again by the element's fail, so that the message says where in the package the name
 * stood. A bitmap's bytes come from a file or from embedded base64; their header is then read and
 * compared with any size the package states. Pixels are not decoded here.
 */
#include "platform/art/AssetReader.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/art/ArtError.hpp"
#include "platform/art/Base64.hpp"
#include "platform/art/PngDecoder.hpp"
#include "platform/lang/Conversions.hpp"
#include "platform/system/PathRefused.hpp"
#include "platform/xml/Document.hpp"

namespace platform::art::detail {

namespace {

// The upper bound lets readSound cast the checked double to 32 bits without overflow.
constexpr NumberRule kDuration{.min = 0, .max = std::numeric_limits<std::uint32_t>::max(), .whole = true};

// Text with no characters counts as blank too, since the search then finds nothing.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\r") == std::string_view::npos;
}

// A size the package states must be the one the PNG has.
void checkStatedSize(const ElementReader& bitmap, std::string_view name, std::uint32_t actual) {
    if (!bitmap.has(name)) {
        return;
    }
    // Every 32-bit value is exact as a double, so the comparison below needs no tolerance.
    const double stated = bitmap.number(name, {.min = 0, .whole = true});
    if (stated != actual) {
        bitmap.fail("attribute \"" + std::string(name) + "\" is " + lang::numberToText(stated) +
                    " but the PNG's " + std::string(name) + " is " + std::to_string(actual));
    }
}

}  // namespace

std::filesystem::path AssetReader::resolve(const ElementReader& element, std::string_view fileName) const {
    try {
        return folder_.resolve(fileName);
    } catch (const ArtError& error) {
        element.fail(error.what());
    }
}

system::ConfinedFile AssetReader::open(const ElementReader& element, std::string_view fileName) const {
    try {
        return folder_.open(fileName);
    } catch (const ArtError& error) {
        element.fail(error.what());
    }
}

std::vector<std::uint8_t> AssetReader::pngBytes(const ElementReader& bitmap,
                                                const std::string& fileName) const {
    const std::string embedded = bitmap.node().text();
    // Exactly one source must be given. The two sides are equal when both are missing (true ==
    // true) or both are present (false == false); a file beside mere indentation gives false ==
    // true and passes.
    if (fileName.empty() == isBlank(embedded)) {
        bitmap.fail(fileName.empty() ? "needs a \"file\" or embedded base64 PNG data"
                                     : "has both a \"file\" and embedded PNG data");
    }
    if (fileName.empty()) {
        std::optional<std::vector<std::uint8_t>> bytes = Base64::decode(embedded);
        if (!bytes) {
            bitmap.fail("embedded PNG data is not valid base64");
        }
        return std::move(*bytes);
    }
    system::ConfinedFile file = open(bitmap, fileName);
    const std::string label = "file \"" + fileName + "\"";
    if (file.size() > fileCap_) {
        bitmap.fail(label + " is larger than " + std::to_string(fileCap_) + " bytes");
    }
    // A PathRefused while reading is reported against the element; the ArtErrors that fail throws
    // in here pass that handler by.
    try {
        // The stated size is checked before the rest of the file is read, or memory taken for it.
        std::uint8_t header[PngDecoder::headerBytes];
        // A file shorter than the header gives a shorter span, which checkHeader then judges.
        const std::size_t headerRead = file.read(
            {header, static_cast<std::size_t>(std::min<std::uintmax_t>(sizeof header, file.size()))});
        try {
            PngDecoder::checkHeader({header, headerRead});
        } catch (const ArtError& refused) {
            bitmap.fail(label + ": " + refused.what());
        }
        // The size has passed the cap above, so this allocation is at most fileCap_ bytes.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.size()));
        std::copy_n(header, headerRead, bytes.begin());
        const std::size_t restRead = file.read(std::span(bytes).subspan(headerRead));
        // A file that changed size while being read is refused rather than read torn.
        if (headerRead + restRead != bytes.size() || !file.atEnd()) {
            bitmap.fail(label + " cannot be read");
        }
        return bytes;
    } catch (const system::PathRefused&) {
        bitmap.fail(label + " cannot be read");
    }
}

BitmapModel AssetReader::readBitmap(const ElementReader& bitmap) const {
    bitmap.allowAttributes({"id", "export", "file", "smoothing", "width", "height"});
    bitmap.allowNoChildren();
    BitmapModel model{.fileName = bitmap.textOr("file", ""),
                      .smoothing = bitmap.booleanOr("smoothing", false)};
    std::vector<std::uint8_t> png = pngBytes(bitmap, model.fileName);
    try {
        model.header = PngDecoder::readHeader(png);
    } catch (const ArtError& error) {
        bitmap.fail((model.fileName.empty() ? "embedded PNG: " : "file \"" + model.fileName + "\": ") +
                    error.what());
    }
    checkStatedSize(bitmap, "width", model.header.width);
    checkStatedSize(bitmap, "height", model.header.height);
    // Moved only after the header has been read from it; copies of the model then share these
    // bytes.
    model.png = std::make_shared<const std::vector<std::uint8_t>>(std::move(png));
    return model;
}

SoundModel AssetReader::readSound(const ElementReader& sound) const {
    sound.allowAttributes({"id", "export", "file", "duration"});
    sound.allowNoChildren();
    SoundModel model{.fileName = sound.text("file")};
    // The name is resolved but the file is not opened, so its contents are not checked here.
    model.path = resolve(sound, model.fileName);
    model.durationMs = static_cast<std::uint32_t>(sound.number("duration", kDuration));
    return model;
}

xml::Node AssetReader::readDocument(const ElementReader& document) {
    document.allowAttributes({"id", "export"});
    const std::vector<xml::Node> elements = document.node().children();
    if (elements.size() != 1) {
        document.fail(elements.empty() ? "holds no element"
                                       : "holds more than one element; wrap them in one");
    }
    // Writing the element out and parsing it again gives it a document of its own, apart from the
    // package's tree.
    return xml::Document::parse(elements.front().toString()).root();
}

}  // namespace platform::art::detail
