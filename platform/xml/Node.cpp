#include "platform/xml/Node.hpp"

#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

#include "platform/lang/Conversions.hpp"
#include "platform/xml/TreeWalk.hpp"

namespace platform::xml {

namespace {

// The parser stores plain text and CDATA sections as separate node types; both count as text here.
bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

pugi::xml_attribute findAttribute(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (detail::sameName(attribute.name(), name)) {
            return attribute;
        }
    }
    return {};
}

}  // namespace

Node::Node(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
    : document_(std::move(document)), node_(node) {}

Node Node::handle(pugi::xml_node node) const {
    // An empty result carries no document pointer either, so it does not keep the tree alive.
    return node ? Node(document_, node) : Node();
}

std::string_view Node::name() const {
    return node_.name();
}

std::string Node::text() const {
    std::string text;
    // Only direct children are read: text "x", a child element holding "y", then CDATA "z" gives
    // "xz".
    for (pugi::xml_node child : node_.children()) {
        if (isText(child)) {
            text += child.value();
        }
    }
    return text;
}

std::optional<std::string_view> Node::attribute(std::string_view name) const {
    if (pugi::xml_attribute found = findAttribute(node_, name)) {
        return std::string_view(found.value());
    }
    return std::nullopt;
}

// An attribute that is present but empty gives the empty value, not the fallback. The fallback is
// returned as a view, so its characters must outlive the result.
std::string_view Node::attributeOr(std::string_view name, std::string_view fallback) const {
    return attribute(name).value_or(fallback);
}

double Node::attributeNumber(std::string_view name) const {
    std::optional<std::string_view> value = attribute(name);
    return value ? lang::toNumber(*value) : std::numeric_limits<double>::quiet_NaN();
}

std::vector<Attribute> Node::attributes() const {
    std::vector<Attribute> attributes;
    for (pugi::xml_attribute attribute : node_.attributes()) {
        attributes.push_back({attribute.name(), attribute.value()});
    }
    return attributes;
}

Node Node::child(std::string_view name) const {
    for (pugi::xml_node child : node_.children()) {
        if (detail::isNamed(child, name)) {
            return handle(child);
        }
    }
    return {};
}

std::vector<Node> Node::children() const {
    std::vector<Node> children;
    for (pugi::xml_node child : node_.children()) {
        if (detail::isElement(child)) {
            children.push_back(handle(child));
        }
    }
    return children;
}

std::vector<Node> Node::children(std::string_view name) const {
    std::vector<Node> children;
    for (pugi::xml_node child : node_.children()) {
        if (detail::isNamed(child, name)) {
            children.push_back(handle(child));
        }
    }
    return children;
}

std::vector<Node> Node::descendants(std::string_view name) const {
    std::vector<Node> found;
    if (!node_) {
        return found;
    }
    // The walk starts at the node after this element, so the element itself is not in the result
    // even when its own name matches.
    for (pugi::xml_node at = detail::nextInSubtree(node_, node_); at; at = detail::nextInSubtree(at, node_)) {
        if (detail::isNamed(at, name)) {
            found.push_back(handle(at));
        }
    }
    return found;
}

// Text alone does not count as a child.
bool Node::hasChildren() const {
    for (pugi::xml_node child : node_.children()) {
        if (detail::isElement(child)) {
            return true;
        }
    }
    return false;
}

Node Node::parent() const {
    pugi::xml_node parent = node_.parent();
    // In pugixml the root's parent is the document node, which is not an element, so it becomes an
    // empty Node.
    return detail::isElement(parent) ? handle(parent) : Node();
}

std::string Node::toString() const {
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, which would put white space into the content.
    node_.print(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

}  // namespace platform::xml
