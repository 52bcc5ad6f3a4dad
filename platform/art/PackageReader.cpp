#include "platform/art/PackageReader.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/art/ArtError.hpp"
#include "platform/art/AssetReader.hpp"
#include "platform/art/ElementReader.hpp"
#include "platform/art/InstanceGraph.hpp"
#include "platform/art/PackageFolder.hpp"
#include "platform/art/SymbolIndex.hpp"
#include "platform/art/TimelineReader.hpp"
#include "platform/xml/Document.hpp"
#include "platform/xml/XmlError.hpp"

namespace platform::art {

namespace {

using detail::ElementReader;
using Kind = SymbolModel::Kind;

constexpr std::string_view kFormat = "1";

std::optional<Kind> symbolKind(std::string_view element) {
    for (Kind kind : {Kind::clip, Kind::sprite, Kind::bitmap, Kind::sound, Kind::document}) {
        if (detail::SymbolIndex::nameOf(kind) == element) {
            return kind;
        }
    }
    return std::nullopt;
}

xml::Node parseRoot(std::string_view text, const std::string& source) {
    try {
        return xml::Document::parse(text).root();
    } catch (const xml::XmlError& error) {
        throw ArtError("art package \"" + source + "\": " + error.what());
    }
}

// The root element, checked, under the package's own name from here on.
ElementReader openPackage(std::string_view text, const std::string& source) {
    const ElementReader root(parseRoot(text, source), source);
    if (root.kind() != "artPackage") {
        root.fail("the root element is <" + std::string(root.kind()) + ">, not <artPackage>");
    }
    root.allowAttributes({"format", "name", "version"});
    if (const std::string format = root.text("format"); format != kFormat) {
        root.fail("format \"" + format + "\" is not known; this reader reads format \"" +
                  std::string(kFormat) + "\"");
    }
    return ElementReader(root.node(), root.text("name"));
}

// Kept apart by what the package says: its symbols and, at most once each, the main timeline
// and the load information.
struct PackageParts {
    std::vector<std::pair<ElementReader, Kind>> symbols;
    std::optional<ElementReader> timeline;
    std::optional<ElementReader> loadInfo;
};

void keepOnce(std::optional<ElementReader>& part, const ElementReader& element,
              const ElementReader& package) {
    if (part) {
        package.fail("<" + std::string(element.kind()) + "> is given twice");
    }
    part = element;
}

PackageParts partsOf(const ElementReader& package) {
    PackageParts parts;
    for (const ElementReader& element : package.children()) {
        if (element.kind() == "timeline") {
            keepOnce(parts.timeline, element, package);
        } else if (element.kind() == "loadInfo") {
            keepOnce(parts.loadInfo, element, package);
        } else if (std::optional<Kind> kind = symbolKind(element.kind())) {
            parts.symbols.emplace_back(element, *kind);
        } else {
            package.fail("unknown element <" + std::string(element.kind()) + ">");
        }
    }
    return parts;
}

void readLoadEntry(const ElementReader& entry, const detail::SymbolIndex& index, LoadInfoModel& loadInfo,
                   std::set<std::string, std::less<>>& listedSounds) {
    entry.allowNoChildren();
    if (entry.kind() == "sound") {
        entry.allowAttributes({"symbol"});
        std::string id = entry.text("symbol");
        index.expect(entry, id, {Kind::sound});
        if (!listedSounds.insert(id).second) {
            entry.fail("lists the sound a second time");
        }
        loadInfo.soundIds.push_back(std::move(id));
    } else if (entry.kind() == "entry") {
        entry.allowAttributes({"key", "value"});
        if (!loadInfo.values.emplace(entry.text("key"), entry.textOr("value", "")).second) {
            entry.fail("the key is given twice");
        }
    } else {
        entry.fail("unknown element <" + std::string(entry.kind()) + "> in <loadInfo>");
    }
}

LoadInfoModel readLoadInfo(const std::optional<ElementReader>& element, const detail::SymbolIndex& index) {
    LoadInfoModel loadInfo;
    if (element) {
        element->allowAttributes({});
        std::set<std::string, std::less<>> listedSounds;
        for (const ElementReader& entry : element->children()) {
            readLoadEntry(entry, index, loadInfo, listedSounds);
        }
    }
    return loadInfo;
}

SymbolModel readSymbol(const ElementReader& element, Kind kind, const detail::TimelineReader& timelines,
                       const detail::AssetReader& assets) {
    SymbolModel symbol{.id = element.text("id"), .exportName = element.classNameOr("export")};
    switch (kind) {
        case Kind::clip:
            symbol.content = timelines.readClip(element);
            break;
        case Kind::sprite:
            symbol.content = timelines.readSprite(element);
            break;
        case Kind::bitmap:
            symbol.content = assets.readBitmap(element);
            break;
        case Kind::sound:
            symbol.content = assets.readSound(element);
            break;
        case Kind::document:
            symbol.content = detail::AssetReader::readDocument(element);
            break;
    }
    return symbol;
}

void checkNoCycle(const ElementReader& package, const detail::InstanceGraph& graph) {
    const std::vector<std::string> cycle = graph.cycle();
    if (cycle.empty()) {
        return;
    }
    std::string path;
    for (const std::string& id : cycle) {
        path += (path.empty() ? "" : " > ") + id;
    }
    package.fail("symbol \"" + cycle.front() + "\" contains itself: " + path);
}

void checkExtent(const ElementReader& package, const std::string& what, const detail::InstanceGraph::Extent& extent) {
    if (extent.depth > PackageReader::maxNesting) {
        package.fail(what + " nests instances " + std::to_string(extent.depth) + " deep; at most " +
                     std::to_string(PackageReader::maxNesting) + " are allowed");
    }
    if (extent.nodes > PackageReader::maxNodes) {
        package.fail(what + " builds more than " + std::to_string(PackageReader::maxNodes) +
                     " display nodes in one instance");
    }
}

// Checked before anything is built, so that a package cannot make one instance exhaust memory or
// the call stack.
void checkBounds(const ElementReader& package, const PackageModel& model) {
    const detail::InstanceGraph graph(model.symbols);
    checkNoCycle(package, graph);
    const std::vector<detail::InstanceGraph::Extent> extents = graph.extents(PackageReader::maxNodes);
    for (std::size_t i = 0; i < extents.size(); ++i) {
        checkExtent(package, "symbol \"" + model.symbols[i].id + "\"", extents[i]);
    }
    checkExtent(package, "the main timeline", graph.extentOf(model.root.children, extents, PackageReader::maxNodes));
}

PackageModel read(std::string_view text, const std::filesystem::path& folder, const std::string& source,
                  std::uintmax_t fileCap) {
    const ElementReader package = openPackage(text, source);
    const PackageParts parts = partsOf(package);
    detail::SymbolIndex index;
    for (const auto& [element, kind] : parts.symbols) {
        index.add(element, kind);
    }
    const detail::PackageFolder files(folder);
    const detail::TimelineReader timelines(index);
    const detail::AssetReader assets(files, fileCap);
    PackageModel model{.name = package.text("name"),
                       .version = package.textOr("version", ""),
                       .folder = files.path(),
                       .loadInfo = readLoadInfo(parts.loadInfo, index)};
    for (const auto& [element, kind] : parts.symbols) {
        model.symbols.push_back(readSymbol(element, kind, timelines, assets));
    }
    if (parts.timeline) {
        model.root = timelines.readMainTimeline(*parts.timeline);
    }
    checkBounds(package, model);
    return model;
}

}  // namespace

PackageModel PackageReader::readFile(const std::filesystem::path& file, std::uintmax_t fileCap) {
    const std::string source = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ArtError("art package \"" + source + "\": cannot read " + file.string());
    }
    const auto tooLarge = [&] {
        return ArtError("art package \"" + source + "\": " + file.string() + " is larger than " +
                        std::to_string(fileCap) + " bytes");
    };
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error && size > fileCap) {
        throw tooLarge();
    }
    // In chunks, counted: a file whose size cannot be known beforehand (a device, one still growing)
    // is held to the cap as it is read.
    std::string text;
    std::array<char, 64 * 1024> chunk{};
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > fileCap) {
            throw tooLarge();
        }
    }
    return read(text, file.parent_path(), source, fileCap);
}

PackageModel PackageReader::readText(std::string_view text, const std::filesystem::path& baseFolder,
                                     std::uintmax_t fileCap) {
    return read(text, baseFolder, "(text)", fileCap);
}

}  // namespace platform::art
