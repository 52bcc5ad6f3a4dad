#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ClassRegistry.hpp"
#include "platform/art/LoadInfoModel.hpp"
#include "platform/art/PackageModel.hpp"
#include "platform/art/SoundEntry.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/xml/Node.hpp"

namespace platform::art {

namespace detail {
class SymbolFactory;
}

// A package ready to make display nodes from its exported symbols by class name: a clip becomes a
// MovieClip with the clip's timeline, a sprite a Sprite with its children, a bitmap a Bitmap (all the
// Bitmaps of one symbol share one BitmapData). Shapes replay their drawing, text fields take their text
// and format, and every child takes its name and transform. A clip or sprite whose class is registered
// is made by the class (see ClassRegistry, SymbolClass); one whose class is not is made plain, and the
// package notes it in warnings().
//
// Unloading stops every clip the package has made and drops the package's data: the nodes already
// made keep what they show (bitmaps are not disposed, as nodes still on screen share them), and a
// clip's timeline goes on making its children, stopped. Afterwards the package defines nothing.
//
// Errors are ArtErrors naming the package and the class.
class ArtPackage {
public:
    explicit ArtPackage(PackageModel model, ClassRegistry& classes = ClassRegistry::instance());
    ArtPackage(const ArtPackage&) = delete;
    ArtPackage& operator=(const ArtPackage&) = delete;

    const std::string& name() const noexcept { return name_; }
    const std::string& version() const noexcept { return version_; }
    // What the host is told when the package arrives; kept after unloading.
    const LoadInfoModel& loadInfo() const noexcept { return loadInfo_; }
    // The sounds the load information lists, for the host to register.
    const std::vector<SoundEntry>& sounds() const noexcept { return sounds_; }

    bool loaded() const noexcept { return factory_ != nullptr; }
    // Whether the package exports a symbol of any kind by that name.
    bool hasDefinition(std::string_view className) const;

    // A new node of an exported clip, sprite or bitmap.
    std::shared_ptr<display::DisplayObject> createInstance(std::string_view className);
    // An exported document's element, the root of a document of its own.
    xml::Node document(std::string_view className) const;
    // A sound by its class name or, failing that, by its id.
    SoundEntry soundEntry(std::string_view name) const;

    // A new node of the main timeline after its first frame has run: frame 1 entered and the frame 1
    // scripts of the clips it shows run, each once, parents first.
    std::shared_ptr<display::MovieClip> createRoot();

    // Whether the package made the node from a symbol of that id, class name or registered class.
    // False for anything else, and for everything once the package is unloaded.
    bool isInstanceOf(const display::DisplayObject& node, std::string_view name) const;

    // Symbols made plain because their class is not registered, each once.
    std::vector<std::string> warnings() const;

    // Does nothing when already unloaded.
    void unload();

private:
    detail::SymbolFactory& factory(std::string_view className) const;
    const SymbolModel& exported(std::string_view className) const;
    [[noreturn]] void failClass(std::string_view className, std::string_view why) const;
    static void runFirstFrame(const std::shared_ptr<display::MovieClip>& root);

    std::string name_;
    std::string version_;
    LoadInfoModel loadInfo_;
    std::vector<SoundEntry> sounds_;
    std::vector<std::string> warnings_;
    std::shared_ptr<detail::SymbolFactory> factory_;
};

}  // namespace platform::art
