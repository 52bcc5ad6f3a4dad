// The XML document: parsing, then reading every node, attribute and text the way the readers do.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/xml/Document.hpp"
#include "platform/xml/XmlError.hpp"

namespace {

void walk(const platform::xml::Node& node, std::size_t& seen) {
    // An explicit stack: a deeply nested document must not exhaust the call stack here.
    std::vector<platform::xml::Node> pending{node};
    while (!pending.empty()) {
        const platform::xml::Node at = pending.back();
        pending.pop_back();
        seen += at.name().size() + at.text().size();
        for (const auto& child : at.children()) {
            pending.push_back(child);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto document = platform::xml::Document::parse(std::string_view(reinterpret_cast<const char*>(data), size));
        std::size_t seen = 0;
        walk(document.root(), seen);
        (void)document.root().toString();
    } catch (const platform::xml::XmlError&) {
        // Refused, as malformed input should be.
    }
    return 0;
}
