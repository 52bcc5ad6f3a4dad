/*
 * Compiles an XPath expression once, so that it can be run against many context elements. Syntax
 * errors surface at construction as an XmlError, while select() checks at run time that the
 * expression yields nodes, and first() builds on select().
 */
#include "platform/xml/Query.hpp"

#include "platform/xml/TreeWalk.hpp"
#include "platform/xml/XmlError.hpp"

namespace platform::xml {

namespace {

std::shared_ptr<const pugi::xpath_query> compiled(const std::string& xpath) {
    try {
        return std::make_shared<const pugi::xpath_query>(xpath.c_str());
    } catch (const pugi::xpath_exception& error) {
        throw XmlError("XPath query \"" + xpath + "\" is invalid at offset " +
                       std::to_string(error.result().offset) + ": " + error.result().description());
    }
}

const char* typeName(pugi::xpath_value_type type) {
    switch (type) {
        case pugi::xpath_type_boolean:
            return "a boolean";
        case pugi::xpath_type_number:
            return "a number";
        case pugi::xpath_type_string:
            return "a string";
        default:
            return "nodes";
    }
}

}  // namespace

// compiled_ is built from expression_, so expression_ must be declared before it in the class.
Query::Query(std::string_view xpath) : expression_(xpath), compiled_(compiled(expression_)) {}

std::vector<Node> Query::select(const Node& context) const {
    // Checking the type first gives an error that names it: count(item) is reported as giving "a
    // number".
    if (compiled_->return_type() != pugi::xpath_type_node_set) {
        throw XmlError("XPath query \"" + expression_ + "\" gives " + typeName(compiled_->return_type()) +
                       ", not nodes");
    }
    pugi::xpath_node_set matches = compiled_->evaluate_node_set(context.node_);
    // Evaluation may leave the set unsorted; sorting puts it in document order, which first()
    // relies on.
    matches.sort();
    std::vector<Node> elements;
    for (const pugi::xpath_node& match : matches) {
        // A match on an attribute has an empty node() and is left out, as are text nodes.
        if (detail::isElement(match.node())) {
            elements.push_back(context.handle(match.node()));
        }
    }
    return elements;
}

Node Query::first(const Node& context) const {
    std::vector<Node> elements = select(context);
    return elements.empty() ? Node() : elements.front();
}

std::string Query::stringValue(const Node& context) const {
    return compiled_->evaluate_string(context.node_);
}

}  // namespace platform::xml
