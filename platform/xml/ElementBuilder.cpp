/*
 * Grows a pugixml tree in place. Each builder pairs the shared document with a handle on one
 * element, and appendChild() returns a builder for the new child over the same document.
 */
#include "platform/xml/ElementBuilder.hpp"

#include <utility>

namespace platform::xml {

ElementBuilder::ElementBuilder(std::string_view rootName)
    : ElementBuilder(std::make_shared<pugi::xml_document>(), {}) {
    // The delegated constructor leaves element_ empty, because the root can only be appended once
    // document_ exists.
    element_ = document_->append_child(std::string(rootName).c_str());
}

ElementBuilder::ElementBuilder(std::shared_ptr<pugi::xml_document> document, pugi::xml_node element)
    : document_(std::move(document)), element_(element) {}

ElementBuilder ElementBuilder::appendChild(std::string_view name) {
    return ElementBuilder(document_, element_.append_child(std::string(name).c_str()));
}

ElementBuilder& ElementBuilder::setAttribute(std::string_view name, std::string_view value) {
    const std::string key(name);
    // append_attribute() does not look for an existing name, so this search prevents duplicates.
    pugi::xml_attribute attribute = element_.attribute(key.c_str());
    if (!attribute) {
        attribute = element_.append_attribute(key.c_str());
    }
    attribute.set_value(std::string(value).c_str());
    return *this;
}

ElementBuilder& ElementBuilder::setText(std::string_view text) {
    element_.text().set(std::string(text).c_str());
    return *this;
}

}  // namespace platform::xml
