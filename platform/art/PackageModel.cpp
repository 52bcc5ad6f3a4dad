#include "platform/art/PackageModel.hpp"

#include <algorithm>

namespace platform::art {

namespace {

const SymbolModel* findBy(const std::vector<SymbolModel>& symbols, std::string SymbolModel::*field,
                          std::string_view value) {
    auto found = std::ranges::find(symbols, value, field);
    return value.empty() || found == symbols.end() ? nullptr : &*found;
}

}  // namespace

const SymbolModel* PackageModel::findSymbol(std::string_view id) const {
    return findBy(symbols, &SymbolModel::id, id);
}

const SymbolModel* PackageModel::findExport(std::string_view className) const {
    return findBy(symbols, &SymbolModel::exportName, className);
}

}  // namespace platform::art
