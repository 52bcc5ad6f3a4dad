#pragma once

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/Attribute.hpp"

namespace platform::xml {

// A handle on one element. Copies are cheap and share ownership of the document, so a Node stays
// valid however long it outlives the Document it came from. An empty Node stands for an absent
// element; asked anything, it answers "nothing". Names and attribute values are views into the
// document: they stay valid while any handle on it lives and the element is not rebuilt.
class Node {
public:
    Node() = default;

    explicit operator bool() const noexcept { return !empty(); }
    bool empty() const noexcept { return node_.empty(); }

    std::string_view name() const;
    // The element's own text and CDATA, joined as written; text inside child elements is not included.
    std::string text() const;

    // Absent attributes give nullopt, so that they can be told from empty ones.
    std::optional<std::string_view> attribute(std::string_view name) const;
    std::string_view attributeOr(std::string_view name, std::string_view fallback) const;
    // The attribute read by the runtime's number rule; an absent attribute is NaN, as the runtime
    // reads a missing value, while an empty one is 0.
    double attributeNumber(std::string_view name) const;
    std::vector<Attribute> attributes() const;

    // Elements only, in document order.
    Node child(std::string_view name) const;
    std::vector<Node> children() const;
    std::vector<Node> children(std::string_view name) const;
    std::vector<Node> descendants(std::string_view name) const;
    bool hasChildren() const;
    // Empty for the root element.
    Node parent() const;

    // The element and its content as compact XML, without a declaration.
    std::string toString() const;

    friend bool operator==(const Node& a, const Node& b) noexcept { return a.node_ == b.node_; }

private:
    friend class Document;
    friend class ElementBuilder;
    friend class Query;

    Node(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node);

    // A handle on another element of the same document, empty for an empty node.
    Node handle(pugi::xml_node node) const;

    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node node_;
};

}  // namespace platform::xml
