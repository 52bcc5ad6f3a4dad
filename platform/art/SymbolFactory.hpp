#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ClassRegistry.hpp"
#include "platform/art/MadeNodes.hpp"
#include "platform/art/PackageModel.hpp"
#include "platform/art/SoundEntry.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace platform::art::detail {

// Makes display nodes from one package's model, and records each node it makes from a symbol. The
// timelines of the clips it makes call back into it for their children, so each clip holds the
// factory, and through it the model, for as long as the clip lives.
//
// A clip or sprite whose class is registered is made by the class's factory; one whose class is not
// is made as a plain MovieClip or Sprite, with a warning. Bitmap symbols share one BitmapData among
// all the nodes that show them.
class SymbolFactory : public std::enable_shared_from_this<SymbolFactory> {
public:
    SymbolFactory(std::shared_ptr<const PackageModel> model, ClassRegistry& classes);

    const PackageModel& model() const noexcept { return *model_; }
    // The model's symbols by id and by export name, found in logarithmic time; null for none.
    const SymbolModel* symbolById(std::string_view id) const;
    const SymbolModel* exportedAs(std::string_view className) const;

    // Clips, sprites and bitmaps; other kinds are an ArtError.
    std::shared_ptr<display::DisplayObject> makeSymbol(const SymbolModel& symbol);
    // The main timeline, on frame 1.
    std::shared_ptr<display::MovieClip> makeRoot();

    const MadeNodes& made() const noexcept { return made_; }
    // Each distinct warning once, in the order they first arose.
    const std::vector<std::string>& warnings() const noexcept { return warnings_; }

    // Stops every clip made so far, and every clip made from now on as it is made (the timelines of
    // clips still shown go on making children), and lets go of the shared bitmaps: the nodes that show
    // them keep them.
    void unload();

    static SoundEntry soundEntryOf(const SymbolModel& symbol);

private:
    using Origin = MadeNodes::Origin;

    [[noreturn]] void fail(std::string_view why) const;

    std::shared_ptr<display::MovieClip> makeClip(const ClipModel& clip, const std::string& label,
                                                 Origin origin);
    std::shared_ptr<display::Sprite> makeSprite(const SpriteModel& sprite, const std::string& label,
                                                Origin origin);
    std::shared_ptr<display::Bitmap> makeBitmap(const SymbolModel& symbol);
    // The node of a registered class, or null when the symbol names none or one not registered.
    std::shared_ptr<display::Sprite> classNode(const std::string& className, const std::string& label,
                                               std::string_view plainKind);
    void record(const std::shared_ptr<display::DisplayObject>& node, Origin origin);

    // The child's node, not yet named or placed.
    std::shared_ptr<display::DisplayObject> makeChild(const ChildModel& child);
    std::shared_ptr<display::Shape> makeShape(const ChildModel& child) const;
    std::shared_ptr<display::TextField> makeText(const TextFieldModel& text) const;

    display::MovieClip::Timeline timelineOf(const ClipModel& clip);
    using ChildrenByName = std::map<std::string_view, const ChildModel*>;
    display::MovieClip::Keyframe keyframeOf(const ChildrenByName& children, const FrameModel& frame);
    std::shared_ptr<display::BitmapData> bitmapData(const SymbolModel& symbol);
    void warn(std::string warning);

    std::shared_ptr<const PackageModel> model_;
    std::map<std::string_view, const SymbolModel*> byId_;
    std::map<std::string_view, const SymbolModel*> byExport_;
    ClassRegistry& classes_;
    MadeNodes made_;
    std::map<std::string, std::shared_ptr<display::BitmapData>, std::less<>> bitmaps_;
    std::vector<std::string> warnings_;
    std::set<std::string, std::less<>> warned_;
    bool unloaded_ = false;
};

}  // namespace platform::art::detail
