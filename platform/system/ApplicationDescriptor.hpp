#pragma once

#include <string>
#include <string_view>

namespace platform::system {

// The application descriptor: the XML file that names the application and its version. The program
// sets it at start; until then it is empty.
class ApplicationDescriptor {
public:
    // Keeps the descriptor's text; XML that is not well-formed is a std::invalid_argument.
    static void setCurrent(std::string_view xml);
    static const ApplicationDescriptor& current();

    explicit ApplicationDescriptor(std::string_view xml = {});

    // The namespace the descriptor declares first (its root's first "xmlns" or "xmlns:..."
    // attribute, else the first declaration in document order); empty when it declares none.
    const std::string& firstNamespace() const noexcept { return namespace_; }
    // The text of the first "versionNumber" element in that namespace; empty when there is none.
    const std::string& versionNumber() const noexcept { return version_; }

private:
    std::string namespace_;
    std::string version_;
};

}  // namespace platform::system
