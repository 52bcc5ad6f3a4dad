/*
 * Loads the felt's hit rectangles from an XML config into one flat list, throwing on the first
 * problem so that callers never get a partial felt.
 */
#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>
#include <string>

#include "rouletteart/Packages.hpp"

namespace tools::rouletteart {

std::vector<FeltRect> readFeltRects(const std::filesystem::path& config) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(config.c_str());
    if (!parsed) {
        throw std::runtime_error("cannot read " + config.string() + ": " + parsed.description());
    }
    const pugi::xml_node area = document.document_element().child("felthitarea");
    std::vector<FeltRect> rects;
    // The groups' order, then document order, fixes the list's order, from which feltBase numbers
    // its "spot" shapes.
    for (const char* group : {"even", "dozens", "single"}) {
        const pugi::xml_node node = area.child(group);
        // A missing root or <felthitarea> also ends here, since pugixml's null nodes yield null
        // children.
        if (!node) {
            throw std::runtime_error(config.string() + " has no <felthitarea><" + group + ">");
        }
        for (const pugi::xml_node rect : node.children("rect")) {
            FeltRect each{rect.attribute("id").as_string(), rect.attribute("x").as_double(NAN),
                          rect.attribute("y").as_double(NAN), rect.attribute("width").as_double(NAN),
                          rect.attribute("height").as_double(NAN)};
            // One NaN or infinity makes the whole sum non-finite, so a single test covers all four
            // numbers; an absent attribute defaults to NaN.
            if (each.id.empty() || !std::isfinite(each.x + each.y + each.width + each.height)) {
                throw std::runtime_error(config.string() + ": a <" + std::string(group) +
                                         "> rect without an id or a number");
            }
            rects.push_back(std::move(each));
        }
    }
    return rects;
}

}  // namespace tools::rouletteart
