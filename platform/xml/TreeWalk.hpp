#pragma once

#include <pugixml.hpp>
#include <string_view>

// Helpers shared by the layer's sources; not for callers.
namespace platform::xml::detail {

inline bool isElement(const pugi::xml_node& node) {
    return node.type() == pugi::node_element;
}

// Whether the parser's NUL-terminated `written` is `name`, compared as it goes rather than measured
// first: most names differ in their first letters. Never reads past the terminator.
inline bool sameName(const char* written, std::string_view name) {
    for (const char c : name) {
        if (*written != c || c == '\0') {
            return false;
        }
        ++written;
    }
    return *written == '\0';
}

inline bool isNamed(const pugi::xml_node& node, std::string_view name) {
    return isElement(node) && sameName(node.name(), name);
}

// The node after `at` in document order without leaving the subtree of `top`, or an empty node.
// A loop rather than recursion, so that deep documents cannot exhaust the stack.
inline pugi::xml_node nextInSubtree(pugi::xml_node at, const pugi::xml_node& top) {
    if (pugi::xml_node child = at.first_child()) {
        return child;
    }
    for (; at && at != top; at = at.parent()) {
        if (pugi::xml_node sibling = at.next_sibling()) {
            return sibling;
        }
    }
    return {};
}

}  // namespace platform::xml::detail
