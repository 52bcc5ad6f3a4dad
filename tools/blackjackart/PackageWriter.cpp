/*
 * Builds a package's XML description in memory and puts its picture and sound files on disk beside
 * it. The constructor sets up the root node, the symbol methods append to it, and the asset files
 * are written as their symbols are added. The XML file itself appears when save() runs, after the
 * timeline has been added. Both kinds of file are written under a temporary name and then renamed
 * into place.
 */
#include "blackjackart/PackageWriter.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "blackjackart/Canvas.hpp"
#include "blackjackart/Wave.hpp"

namespace tools::blackjackart {

PackageWriter::PackageWriter(std::filesystem::path folder, std::string name, std::string version,
                             std::string timelineClass)
    : folder_(std::move(folder)), name_(std::move(name)), timelineClass_(std::move(timelineClass)) {
    root_ = document_.append_child("artPackage");
    root_.append_attribute("format") = "1";
    // The parameter has been moved from by now, so the name is read from the member. The version
    // is needed just here and is not kept.
    root_.append_attribute("name") = name_.c_str();
    root_.append_attribute("version") = version.c_str();
    // Made up front because bitmap() writes straight into this folder, whereas writeFile() creates
    // the parent itself.
    std::filesystem::create_directories(folder_ / name_);
}

pugi::xml_node PackageWriter::symbol(const char* kind, std::string_view id, bool exported) {
    pugi::xml_node node = root_.append_child(kind);
    // A string_view need not end in a zero, so it is copied to a string first. The temporary may
    // die at once, since pugixml keeps its own copy of the value.
    node.append_attribute("id") = std::string(id).c_str();
    if (exported) {
        node.append_attribute("export") = std::string(id).c_str();
    }
    return node;
}

pugi::xml_node PackageWriter::clip(std::string_view id, int frames) {
    pugi::xml_node node = symbol("clip", id, true);
    node.append_attribute("frames") = frames;
    return node;
}

pugi::xml_node PackageWriter::sprite(std::string_view id) {
    return symbol("sprite", id, true);
}

// The path is relative to the output folder, such as "silverdeal_chips/USD_Chip2500.png". The same
// string goes into the XML and, joined to folder_, names the file on disk.
std::string PackageWriter::fileFor(std::string_view id, std::string_view extension) const {
    return name_ + "/" + std::string(id) + std::string(extension);
}

void PackageWriter::bitmap(std::string_view id, const Canvas& picture, bool exported) {
    const std::string file = fileFor(id, ".png");
    // The process id keeps two builds from writing to the same temporary file. It lies in the
    // target's own folder, so the rename stays within one file system.
    const std::filesystem::path passing = folder_ / (file + ".part" + std::to_string(::getpid()));
    picture.writePng(passing);
    std::filesystem::rename(passing, folder_ / file);
    // Added once the picture is in place, so a failed rename, which throws, leaves no symbol
    // behind.
    pugi::xml_node node = symbol("bitmap", id, exported);
    node.append_attribute("file") = file.c_str();
    node.append_attribute("width") = picture.width();
    node.append_attribute("height") = picture.height();
    node.append_attribute("smoothing") = true;
}

void PackageWriter::sound(std::string_view id, const Wave& wave) {
    const std::string file = fileFor(id, ".wav");
    writeFile(folder_ / file, wave.wavBytes());
    pugi::xml_node node = symbol("sound", id, true);
    node.append_attribute("file") = file.c_str();
    node.append_attribute("duration") = wave.durationMs();
    // Besides its own symbol node, a sound gets a line in the load information that refers to it
    // by id.
    loadInfo().append_child("sound").append_attribute("symbol") = std::string(id).c_str();
}

// Keys are not compared, so adding the same key twice gives two entries.
void PackageWriter::entry(std::string_view key, std::string_view value) {
    pugi::xml_node node = loadInfo().append_child("entry");
    node.append_attribute("key") = std::string(key).c_str();
    node.append_attribute("value") = std::string(value).c_str();
}

pugi::xml_node PackageWriter::loadInfo() {
    pugi::xml_node info = root_.child("loadInfo");
    if (!info) {
        // Created on first use and put in front, so it comes before the symbols even when some
        // were added earlier. Packages without sounds or entries have no such node.
        info = root_.prepend_child("loadInfo");
    }
    return info;
}

// Just remembers the names until save() builds the timeline, so a second call replaces the first.
void PackageWriter::timelineBitmap(std::string_view name, std::string_view symbol) {
    timelineName_ = name;
    timelineSymbol_ = symbol;
}

void PackageWriter::save() {
    // Appended on each call, which is why a second save() would leave two timelines in the
    // document.
    pugi::xml_node timeline = root_.append_child("timeline");
    timeline.append_attribute("frames") = 1;
    if (!timelineClass_.empty()) {
        timeline.append_attribute("class") = timelineClass_.c_str();
    }
    if (!timelineName_.empty()) {
        pugi::xml_node child = timeline.append_child("bitmap");
        child.append_attribute("name") = timelineName_.c_str();
        child.append_attribute("symbol") = timelineSymbol_.c_str();
        pugi::xml_node frame = timeline.append_child("frame");
        frame.append_attribute("index") = 1;
        // The frame refers to the child by its name, not by its symbol.
        frame.append_child("place").append_attribute("name") = timelineName_.c_str();
    }
    std::ostringstream text;
    document_.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    writeFile(folder_ / (name_ + ".art.xml"), text.str());
}

void PackageWriter::writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path passing = file.string() + ".part" + std::to_string(::getpid());
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(passing, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out errors still held back by buffering, such as a full disk, and a
        // failed open ends up here too. The throw comes before the rename, so an existing target
        // stays as it was.
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + passing.string());
        }
    }
    std::filesystem::rename(passing, file);
}

}  // namespace tools::blackjackart
