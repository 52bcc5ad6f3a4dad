/*
 * Fills two tables, kinds_ from id to kind and exports_ from export name to id, and checks
 * references against them. A symbol must have been passed to add before resolve or expect is asked
 * about it, or it counts as unknown. resolve gets an id through idOf and hands it to expect, which
 * checks the kind. The code after a call to ElementReader::fail relies on that call not returning.
 */
#include "platform/art/SymbolIndex.hpp"

#include <algorithm>

namespace platform::art::detail {

namespace {

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Joins the names for an error message: {clip, sprite} gives "clip or sprite".
std::string kindsText(std::initializer_list<SymbolModel::Kind> kinds) {
    std::string text;
    for (SymbolModel::Kind kind : kinds) {
        text += (text.empty() ? "" : " or ") + std::string(SymbolIndex::nameOf(kind));
    }
    return text;
}

}  // namespace

std::string_view SymbolIndex::nameOf(SymbolModel::Kind kind) {
    // Indexed by the enum's value, so the names must stay in the order of SymbolModel::Kind.
    static constexpr std::string_view kNames[] = {"clip", "sprite", "bitmap", "sound", "document"};
    return kNames[static_cast<int>(kind)];
}

void SymbolIndex::add(const ElementReader& symbol, SymbolModel::Kind kind) {
    const std::string id = symbol.text("id");
    if (!kinds_.emplace(id, kind).second) {
        symbol.fail("symbol id " + inQuotes(id) + " is taken by an earlier symbol");
    }
    const std::string exportName = symbol.classNameOr("export");
    if (!exportName.empty() && !exports_.emplace(exportName, id).second) {
        symbol.fail("export name " + inQuotes(exportName) + " is taken by symbol " +
                    inQuotes(exports_[exportName]));
    }
}

std::string SymbolIndex::idOf(const ElementReader& child) const {
    const bool byId = child.has("symbol");
    // The flags are equal when both attributes are given or neither is; byId then picks the
    // message that fits.
    if (byId == child.has("export")) {
        child.fail(byId ? "names its symbol twice; give \"symbol\" or \"export\", not both"
                        : "needs \"symbol\" (a symbol id) or \"export\" (a class name)");
    }
    if (byId) {
        return child.text("symbol");
    }
    const std::string exportName = child.text("export");
    auto found = exports_.find(exportName);
    if (found == exports_.end()) {
        child.fail("refers to no symbol exported as " + inQuotes(exportName));
    }
    return found->second;
}

std::string SymbolIndex::resolve(const ElementReader& child,
                                 std::initializer_list<SymbolModel::Kind> kinds) const {
    std::string id = idOf(child);
    // An id taken from "symbol" has not been looked up yet, so expect checks that it exists as
    // well as its kind.
    expect(child, id, kinds);
    return id;
}

void SymbolIndex::expect(const ElementReader& element, std::string_view id,
                         std::initializer_list<SymbolModel::Kind> kinds) const {
    auto found = kinds_.find(id);
    if (found == kinds_.end()) {
        element.fail("refers to unknown symbol " + inQuotes(id));
    }
    if (std::ranges::find(kinds, found->second) == kinds.end()) {
        element.fail("refers to " + std::string(nameOf(found->second)) + " " + inQuotes(id) +
                     "; it must be a " + kindsText(kinds));
    }
}

}  // namespace platform::art::detail
