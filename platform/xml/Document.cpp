#include "platform/xml/Document.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/TreeWalk.hpp"
#include "platform/xml/XmlError.hpp"

namespace platform::xml {

namespace {

// parse_fragment keeps what stands beside the root, so that keepOnlyTheRoot can refuse it rather
// than have it dropped unseen; parse_ws_pcdata keeps white-space-only text.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Position {
    std::size_t line = 1;
    std::size_t column = 1;
};

// Line and column, both from 1, of a byte offset; columns count characters, not bytes.
Position positionOf(std::string_view text, std::size_t offset) {
    Position position;
    for (std::size_t i = 0; i < std::min(offset, text.size()); ++i) {
        const char c = text[i];
        const bool crBeforeLf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (c == '\n' || (c == '\r' && !crBeforeLf)) {
            ++position.line;
            position.column = 1;
        } else if (!crBeforeLf && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++position.column;
        }
    }
    return position;
}

[[noreturn]] void fail(std::string_view text, std::ptrdiff_t offset, const std::string& reason) {
    const Position at = positionOf(text, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    throw XmlError("XML error at line " + std::to_string(at.line) + ", column " + std::to_string(at.column) +
                   ": " + reason);
}

// Where an element's tag opens; pugixml gives the offset of its name.
std::ptrdiff_t tagOffset(const pugi::xml_node& element) {
    return element.offset_debug() - 1;
}

bool isBlank(const pugi::xml_node& node) {
    const std::string_view value = node.value();
    return node.type() == pugi::node_pcdata && std::all_of(value.begin(), value.end(), [](char c) {
               return c == ' ' || c == '\t' || c == '\n' || c == '\r';
           });
}

void keepOnlyTheRoot(pugi::xml_document& document, std::string_view text) {
    pugi::xml_node root;
    for (pugi::xml_node node = document.first_child(); node;) {
        const pugi::xml_node next = node.next_sibling();
        if (detail::isElement(node)) {
            if (root) {
                fail(text, tagOffset(node), "more than one root element");
            }
            root = node;
        } else if (isBlank(node)) {
            document.remove_child(node);
        } else {
            fail(text, node.offset_debug(), "text outside the root element");
        }
        node = next;
    }
    if (!root) {
        fail(text, static_cast<std::ptrdiff_t>(text.size()), "no root element");
    }
}

// Whether a name is given twice. An element has a few attributes, and comparing each pair (most
// differ in length or first letter) costs less than sorting them; many are sorted, so that no
// element can make the check quadratic.
bool anyRepeated(std::vector<std::string_view>& names) {
    constexpr std::size_t kFew = 16;
    if (names.size() > kFew) {
        std::sort(names.begin(), names.end());
        return std::adjacent_find(names.begin(), names.end()) != names.end();
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const std::string_view a = names[i];
            const std::string_view b = names[j];
            if (a.size() == b.size() && (a.empty() || (a.front() == b.front() && a == b))) {
                return true;
            }
        }
    }
    return false;
}

// pugixml keeps every copy of a repeated attribute; which one a reader saw would be a guess.
void checkUniqueAttributes(const pugi::xml_node& root, std::string_view text) {
    std::vector<std::string_view> names;
    for (pugi::xml_node node = root; node; node = detail::nextInSubtree(node, root)) {
        names.clear();
        for (pugi::xml_attribute attribute : node.attributes()) {
            names.emplace_back(attribute.name());
        }
        if (!anyRepeated(names)) {
            continue;
        }
        // The first of the repeated names in order is the one named, however many there are.
        std::sort(names.begin(), names.end());
        if (auto twice = std::adjacent_find(names.begin(), names.end()); twice != names.end()) {
            fail(text, tagOffset(node), "attribute \"" + std::string(*twice) + "\" given twice");
        }
    }
}

// The value of the character reference at `at` ("&#65;", "&#x41;"), as the parser works it out:
// in 32 bits, wrapping. None when no reference stands there.
std::optional<std::uint32_t> characterReference(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) != "&#") {
        return std::nullopt;
    }
    std::size_t i = at + 2;
    const bool hex = i < text.size() && text[i] == 'x';
    i += hex ? 1 : 0;
    std::uint32_t value = 0;
    std::size_t digits = 0;
    for (; i < text.size(); ++i, ++digits) {
        const char c = text[i];
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            digit = static_cast<std::uint32_t>((c | 0x20) - 'a' + 10);
        } else {
            break;
        }
        value = value * (hex ? 16U : 10U) + digit;
    }
    if (digits == 0 || i >= text.size() || text[i] != ';') {
        return std::nullopt;
    }
    return value;
}

// A NUL, written as a byte or a reference, would end an attribute's or a text's value unseen
// ("b.png&#0;x" read as "b.png"). Comments, CDATA sections and processing instructions hold no
// references.
void checkNoNul(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kVerbatim[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\0') {
            fail(text, static_cast<std::ptrdiff_t>(i), "a NUL character, which XML text may not hold");
        }
        if (text[i] == '<') {
            for (const auto& [open, close] : kVerbatim) {
                if (text.substr(i, open.size()) == open) {
                    const std::size_t end = text.find(close, i + open.size());
                    i = end == std::string_view::npos ? text.size() : end + close.size() - 1;
                    break;
                }
            }
        } else if (characterReference(text, i) == 0U) {
            fail(text, static_cast<std::ptrdiff_t>(i),
                 "a reference to the NUL character, which XML text may not hold");
        }
    }
}

}  // namespace

Document::Document(std::shared_ptr<const pugi::xml_document> document) : document_(std::move(document)) {}

Document Document::parse(std::string_view text, Limits limits) {
    if (text.size() > limits.maxBytes) {
        throw XmlError("XML document of " + std::to_string(text.size()) + " bytes is over the limit of " +
                       std::to_string(limits.maxBytes) + " bytes");
    }
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) {
        fail(text, result.offset, result.description());
    }
    keepOnlyTheRoot(*document, text);
    checkUniqueAttributes(document->document_element(), text);
    checkNoNul(text);
    return Document(std::move(document));
}

Document Document::parseBytes(std::span<const std::byte> bytes, Limits limits) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), limits);
}

Node Document::root() const {
    return Node(document_, document_->document_element());
}

}  // namespace platform::xml
