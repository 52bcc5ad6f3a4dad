#pragma once

#include <stdexcept>

namespace platform::xml {

// Malformed or oversized XML, or a bad XPath expression; the message says why and where.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::xml
