#pragma once

#include <cstddef>
#include <memory>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>

#include "platform/xml/Limits.hpp"
#include "platform/xml/Node.hpp"

namespace platform::xml {

// A parsed XML document with exactly one root element. Parsing never touches files or the
// network: the five standard entities and character references are expanded, any other entity
// reference stays in the text as written. Text is kept as written, white space included (none is
// trimmed and white-space-only text is kept); only line ends become "\n" and tabs and line ends
// in attribute values become spaces, as XML prescribes. Comments, processing instructions and
// the document type declaration are skipped.
class Document {
public:
    // UTF-8 text, optionally starting with a byte-order mark. Malformed or oversized input is an
    // XmlError that gives the reason and, for malformed input, the line and column.
    static Document parse(std::string_view text, Limits limits = {});
    static Document parseBytes(std::span<const std::byte> bytes, Limits limits = {});

    Node root() const;
    std::string toString() const { return root().toString(); }

private:
    friend class ElementBuilder;

    explicit Document(std::shared_ptr<const pugi::xml_document> document);

    std::shared_ptr<const pugi::xml_document> document_;
};

}  // namespace platform::xml
