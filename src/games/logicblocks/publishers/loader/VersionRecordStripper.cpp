/*
 * Clears version information from a file arrival, choosing the way by the request's content type.
 * A package's root object is changed in place, while an XML response is copied and its document
 * rebuilt by copyWithout(), which walks the tree with an explicit stack. An arrival that needs no
 * new document goes back as the same shared pointer.
 */
#include "games/logicblocks/publishers/loader/VersionRecordStripper.hpp"

#include <string>
#include <utility>
#include <vector>

#include "games/interfaces/IVersionInformation.hpp"
#include "platform/host/FileRequest.hpp"
#include "platform/xml/ElementBuilder.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::logicblocks::publishers::loader {

using platform::host::FileRequest;
using platform::host::FileResponse;
using platform::xml::ElementBuilder;
using platform::xml::Node;

namespace {

// A copy of the element without its children of that name. A loop, not recursion: the document
// comes from outside and may be deep. An element's own text follows its child elements.
Node copyWithout(const Node& root, std::string_view dropped) {
    ElementBuilder top(root.name());
    std::vector<std::pair<Node, ElementBuilder>> pending{{root, top}};
    while (!pending.empty()) {
        // Moved out before the pop, because the emplace_back calls below may reallocate the vector
        // and would invalidate a reference into it.
        auto [from, to] = std::move(pending.back());
        pending.pop_back();
        for (const auto& attribute : from.attributes()) {
            to.setAttribute(attribute.name, attribute.value);
        }
        for (const Node& child : from.children()) {
            // Only direct children of the root are dropped; an element of the same name one level
            // deeper is copied like the others.
            if (!(from == root && child.name() == dropped)) {
                // The target child is appended now and filled later. For children b and c the
                // stack fills c first, yet they were appended as b, c, so the source order holds.
                pending.emplace_back(child, to.appendChild(child.name()));
            }
        }
        if (const std::string text = from.text(); !text.empty()) {
            to.setText(text);
        }
    }
    return top.node();
}

}  // namespace

VersionRecordStripper::FileArrival VersionRecordStripper::strip(const FileArrival& arrival) {
    if (!arrival) {
        return arrival;
    }
    switch (arrival->request.contentType) {
        case FileRequest::ContentType::package:
            // The cast gives null both for an absent root and for one without the interface;
            // either way the arrival passes on unchanged.
            if (auto* versioned =
                    dynamic_cast<interfaces::IVersionInformation*>(arrival->package.root.get())) {
                versioned->setVersionInformation(std::nullopt);
            }
            return arrival;
        case FileRequest::ContentType::xml:
            if (arrival->xml.children(VERSION_ELEMENT).empty()) {
                return arrival;
            } else {
                // The arrival points to a const response, so the change goes into a copy that
                // keeps the other fields, such as the request.
                auto stripped = std::make_shared<FileResponse>(*arrival);
                stripped->xml = copyWithout(arrival->xml, VERSION_ELEMENT);
                return stripped;
            }
        case FileRequest::ContentType::binary:
            break;
    }
    return arrival;
}

}  // namespace brx::corvid::games::logicblocks::publishers::loader
