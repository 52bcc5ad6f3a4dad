#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "platform/xml/Document.hpp"
#include "platform/xml/Node.hpp"

namespace platform::xml {

// Writes a new document, element by element: request packets and the like.
//     ElementBuilder packet("Packet");
//     packet.appendChild("Request").setAttribute("verb", "Refresh");
//     packet.toString();  // <Packet><Request verb="Refresh"/></Packet>
// Builders, Nodes and Documents taken from one document share it, so they see later changes.
// Names are the caller's and are written as given; values and text are escaped.
class ElementBuilder {
public:
    // The root element of a new document.
    explicit ElementBuilder(std::string_view rootName);

    // Appends a child element and gives its builder.
    ElementBuilder appendChild(std::string_view name);
    // Replaces the attribute's value if it is there, else appends it.
    ElementBuilder& setAttribute(std::string_view name, std::string_view value);
    // Replaces the element's first text, else appends one after its children.
    ElementBuilder& setText(std::string_view text);

    Node node() const { return Node(document_, element_); }
    Document document() const { return Document(document_); }
    std::string toString() const { return node().toString(); }

private:
    ElementBuilder(std::shared_ptr<pugi::xml_document> document, pugi::xml_node element);

    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node element_;
};

}  // namespace platform::xml
