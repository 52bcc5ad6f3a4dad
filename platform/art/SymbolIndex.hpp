#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "platform/art/ElementReader.hpp"
#include "platform/art/SymbolModel.hpp"

namespace platform::art::detail {

// The package's symbols by id and by export name, gathered before any symbol is read so that a
// child may name a symbol written further down.
class SymbolIndex {
public:
    // Takes the symbol's id and export name; refuses an id or export name already taken.
    void add(const ElementReader& symbol, SymbolModel::Kind kind);

    // The id of the symbol that a child names, by id in "symbol" or by class name in "export";
    // refuses an unknown symbol and one not of the given kinds.
    std::string resolve(const ElementReader& child, std::initializer_list<SymbolModel::Kind> kinds) const;
    // Refuses an id that is no symbol of the given kinds.
    void expect(const ElementReader& element, std::string_view id,
                std::initializer_list<SymbolModel::Kind> kinds) const;

    static std::string_view nameOf(SymbolModel::Kind kind);

private:
    std::string idOf(const ElementReader& child) const;

    std::map<std::string, SymbolModel::Kind, std::less<>> kinds_;
    std::map<std::string, std::string, std::less<>> exports_;
};

}  // namespace platform::art::detail
