#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ClipModel.hpp"
#include "platform/art/LoadInfoModel.hpp"
#include "platform/art/SymbolModel.hpp"

namespace platform::art {

// An art package as read and checked: every reference resolves, no symbol contains itself.
struct PackageModel {
    std::string name;
    std::string version;
    std::filesystem::path folder;  // where its files are
    LoadInfoModel loadInfo;
    ClipModel root{};                    // the package's main timeline
    std::vector<SymbolModel> symbols{};  // in package order

    const SymbolModel* findSymbol(std::string_view id) const;
    const SymbolModel* findExport(std::string_view className) const;
};

}  // namespace platform::art
