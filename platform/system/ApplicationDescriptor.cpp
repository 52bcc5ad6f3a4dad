#include "platform/system/ApplicationDescriptor.hpp"

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>

namespace platform::system {

namespace {

constexpr std::string_view kXmlns = "xmlns";

std::string_view prefixOf(std::string_view qualified) {
    const auto colon = qualified.find(':');
    return colon == std::string_view::npos ? std::string_view() : qualified.substr(0, colon);
}

std::string_view localOf(std::string_view qualified) {
    const auto colon = qualified.find(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

// The namespace a prefix (empty: the default one) stands for at an element.
std::optional<std::string> namespaceAt(pugi::xml_node element, std::string_view prefix) {
    const std::string wanted = prefix.empty() ? std::string(kXmlns) : std::string(kXmlns) + ":" + std::string(prefix);
    for (pugi::xml_node node = element; node.type() == pugi::node_element; node = node.parent()) {
        if (const pugi::xml_attribute declared = node.attribute(wanted.c_str())) {
            return std::string(declared.value());
        }
    }
    return std::nullopt;
}

std::string firstDeclaration(const pugi::xml_document& document) {
    // Document order: an element's attributes come before its children.
    std::optional<std::string> found;
    struct Walker : pugi::xml_tree_walker {
        std::optional<std::string>* found;
        bool for_each(pugi::xml_node& node) override {
            for (const pugi::xml_attribute attribute : node.attributes()) {
                const std::string_view name = attribute.name();
                if (name == kXmlns || name.starts_with("xmlns:")) {
                    *found = attribute.value();
                    return false;
                }
            }
            return true;
        }
    } walker;
    walker.found = &found;
    // The walk skips the node it starts from, so the root's own attributes are read first.
    for (const pugi::xml_attribute attribute : document.document_element().attributes()) {
        const std::string_view name = attribute.name();
        if (name == kXmlns || name.starts_with("xmlns:")) {
            return attribute.value();
        }
    }
    document.document_element().traverse(walker);
    return found.value_or(std::string());
}

}  // namespace

ApplicationDescriptor::ApplicationDescriptor(std::string_view xml) {
    if (xml.empty()) {
        return;
    }
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8) ||
        !document.document_element()) {
        throw std::invalid_argument("the application descriptor is not well-formed XML");
    }
    namespace_ = firstDeclaration(document);
    if (namespace_.empty()) {
        return;
    }
    for (const pugi::xpath_node& hit : document.select_nodes("//*")) {
        const pugi::xml_node element = hit.node();
        if (localOf(element.name()) == "versionNumber" &&
            namespaceAt(element, prefixOf(element.name())) == namespace_) {
            version_ = element.text().get();
            return;
        }
    }
}

namespace {

ApplicationDescriptor& currentSlot() {
    static ApplicationDescriptor descriptor;
    return descriptor;
}

}  // namespace

void ApplicationDescriptor::setCurrent(std::string_view xml) {
    currentSlot() = ApplicationDescriptor(xml);
}

const ApplicationDescriptor& ApplicationDescriptor::current() {
    return currentSlot();
}

}  // namespace platform::system
