/*
 * Cuts the upgrade section out of a master index and accepts it only as plain text or as one
 * well-formed XML element. upgradeInfo() finds the section by its markers and hands it to
 * isWellFormedContent(), which scans the references by hand, lets pugixml parse the markup and
 * then judges the top-level nodes. The hand-written checks cover what pugixml tolerates. No state
 * is kept between calls.
 */
#include "cleaner/MasterIndex.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <utility>
#include <string>

namespace brx::corvid::cleaner {

namespace {

// parse_fragment lets loading succeed with stray text or without an element, leaving that
// judgement to isWellFormedContent(). The other flags keep nodes that pugixml drops by default, so
// that its loop can see and refuse them.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment |
                                   pugi::parse_comments | pugi::parse_declaration | pugi::parse_pi |
                                   pugi::parse_doctype;

bool isBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

bool isDigit(char c, bool hex) {
    return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

// Every "&" opens one of the five predefined entities or a character reference: without a
// document type no other is defined, and a bare "&" is not well-formed (the reader lets both by).
bool referencesAreWellFormed(std::string_view text) {
    // Comments, character data sections and processing instructions hold "&" as it stands.
    constexpr std::pair<std::string_view, std::string_view> kLiteral[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    // For an ordinary tag no literal opening matches and the scan moves on by one character, so
    // references inside attribute values are checked too.
    for (std::size_t at = text.find_first_of("&<"); at != std::string_view::npos; at = text.find_first_of("&<", at + 1)) {
        if (text[at] == '<') {
            for (const auto& [open, close] : kLiteral) {
                if (text.substr(at).starts_with(open)) {
                    const std::size_t closed = text.find(close, at + open.size());
                    // Left unclosed, the parser refuses it.
                    at = closed == std::string_view::npos ? text.size() - 1 : closed + close.size() - 1;
                    break;
                }
            }
            continue;
        }
        const std::size_t end = text.find(';', at);
        if (end == std::string_view::npos) {
            return false;
        }
        // For "a & b;" the name is " b", which is no entity and has no "#", so the text is
        // refused.
        const std::string_view name = text.substr(at + 1, end - at - 1);
        if (name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot") {
            continue;
        }
        if (!name.starts_with('#')) {
            return false;
        }
        const bool hex = name.starts_with("#x");
        const std::string_view digits = name.substr(hex ? 2 : 1);
        // At most eight digits keep std::stoul within 32 bits, and the digit test keeps it from
        // throwing on junk. An upper-case "#X41" fails here, because its "X" is taken for a
        // decimal digit.
        if (digits.empty() || digits.size() > 8 ||
            !std::ranges::all_of(digits, [hex](char c) { return isDigit(c, hex); })) {
            return false;
        }
        // Only characters XML allows may be referred to.
        const unsigned long code = std::stoul(std::string(digits), nullptr, hex ? 16 : 10);
        // "&#x41;" gives 65 and passes; "&#0;" and the surrogates 0xD800 to 0xDFFF do not.
        const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                             (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (!allowed) {
            return false;
        }
    }
    return true;
}

// The reader does not check that an element's attributes have distinct names.
bool attributesAreDistinct(pugi::xml_node root) {
    bool distinct = true;
    struct Walker : pugi::xml_tree_walker {
        bool* distinct;
        bool for_each(pugi::xml_node& node) override {
            std::set<std::string_view> names;
            for (const pugi::xml_attribute attribute : node.attributes()) {
                if (!names.insert(attribute.name()).second) {
                    *distinct = false;
                    // Returning false ends the traversal at the first repeated name.
                    return false;
                }
            }
            return true;
        }
    } walker;
    walker.distinct = &distinct;
    pugi::xml_node start = root;
    // traverse() visits only the descendants, so the root's own attributes are checked by a direct
    // call.
    walker.for_each(start);
    if (distinct) {
        root.traverse(walker);
    }
    return distinct;
}

}  // namespace

bool MasterIndex::isWellFormedContent(std::string_view section) {
    // Comes before the plain-text shortcut, so that "a & b" is refused even without markup.
    if (!referencesAreWellFormed(section)) {
        return false;
    }
    // Text without markup has to be accepted here, since the element count at the end would refuse
    // it.
    if (section.find('<') == std::string_view::npos) {
        return true;
    }
    pugi::xml_document document;
    if (!document.load_buffer(section.data(), section.size(), kParseOptions, pugi::encoding_utf8)) {
        return false;
    }
    int elements = 0;
    bool first = true;
    for (const pugi::xml_node node : document.children()) {
        switch (node.type()) {
            case pugi::node_element:
                if (++elements > 1 || !attributesAreDistinct(node)) {
                    return false;
                }
                break;
            case pugi::node_pcdata:
                if (!isBlank(node.value())) {
                    return false;
                }
                break;
            case pugi::node_comment:
                break;
            case pugi::node_declaration:
                // Only at the very start, as in a document.
                if (!first || node.offset_debug() > 2) {
                    return false;
                }
                break;
            // Processing instructions, document types and top-level character data sections end up
            // here.
            default:
                return false;
        }
        first = false;
    }
    // A second element has already been refused, so this catches content with none, such as a lone
    // comment.
    return elements == 1;
}

std::optional<std::string> MasterIndex::upgradeInfo(std::string_view text) {
    const std::size_t marker = text.find(UPGRADE_MARKER);
    if (marker == std::string_view::npos) {
        return std::nullopt;
    }
    // The upgrade marker is 32 characters long: found at 10, it makes the section start at 42, and
    // a signature marker at 100 leaves 58 characters.
    const std::size_t start = marker + UPGRADE_MARKER.size();
    const std::size_t signature = text.find(SIGNATURE_MARKER, start);
    const std::string_view section =
        text.substr(start, signature == std::string_view::npos ? std::string_view::npos : signature - start);
    if (section.empty() || !isWellFormedContent(section)) {
        return std::nullopt;
    }
    return std::string(section);
}

}  // namespace brx::corvid::cleaner
