#pragma once

#include <cstdint>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace tools::blackjackart {

class Canvas;
class Wave;

// One art package being written: `<folder>/<name>.art.xml` with its pictures and sounds in
// `<folder>/<name>/`. Symbols are exported under their own id, so a symbol's id is also the class
// name game code asks for. Every file is written whole under a passing name and then renamed, so a
// reader (or a second build writing the same files) never sees half a file.
class PackageWriter {
public:
    // `timelineClass` names the main timeline's compiled class; empty gives a plain timeline.
    PackageWriter(std::filesystem::path folder, std::string name, std::string version,
                  std::string timelineClass = {});

    pugi::xml_node clip(std::string_view id, int frames);
    pugi::xml_node sprite(std::string_view id);
    // A bitmap symbol holding the picture; exported too when `exported`.
    void bitmap(std::string_view id, const Canvas& picture, bool exported);
    // A sound symbol, exported and listed in the load information for the host to register.
    void sound(std::string_view id, const Wave& wave);
    void entry(std::string_view key, std::string_view value);
    // A bitmap child of the main timeline, shown on its one frame.
    void timelineBitmap(std::string_view name, std::string_view symbol);

    // Writes the package file; call once, after the last symbol.
    void save();

    static void writeFile(const std::filesystem::path& file, std::string_view bytes);

private:
    pugi::xml_node symbol(const char* kind, std::string_view id, bool exported);
    pugi::xml_node loadInfo();
    std::string fileFor(std::string_view id, std::string_view extension) const;

    std::filesystem::path folder_;
    std::string name_;
    std::string timelineClass_;
    pugi::xml_document document_;
    pugi::xml_node root_;
    std::string timelineName_;
    std::string timelineSymbol_;
};

}  // namespace tools::blackjackart
