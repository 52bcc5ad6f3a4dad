#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/Node.hpp"

namespace platform::xml {

// An XPath 1.0 expression compiled once and evaluated on any number of nodes. Copies share the
// compiled form.
class Query {
public:
    // A bad expression is an XmlError naming it, the reason and the offset.
    explicit Query(std::string_view xpath);

    // The matching elements in document order; text and attribute matches are left out, they
    // are read with stringValue. An expression that does not give nodes is an XmlError.
    std::vector<Node> select(const Node& context) const;
    // The first matching element, or an empty Node.
    Node first(const Node& context) const;
    // The XPath string value of the result ("" when nothing matches).
    std::string stringValue(const Node& context) const;

    const std::string& expression() const noexcept { return expression_; }

private:
    std::string expression_;
    std::shared_ptr<const pugi::xpath_query> compiled_;
};

}  // namespace platform::xml
