/*
 * Turns a package's model into display nodes, choosing the maker by the symbol's content. A sprite
 * gets its children at once through makeChild(), which comes back to makeSymbol() for nested
 * symbols; a clip instead gets a timeline whose placements carry callbacks that make the children.
 * Clips, sprites and bitmaps pass through record(), which also stops clips once unload() has set
 * its flag. The callbacks share ownership of the factory, so it must already be held by a
 * shared_ptr when a clip with placements is made.
 */
#include "platform/art/SymbolFactory.hpp"

#include <algorithm>

#include "platform/art/ArtError.hpp"
#include "platform/art/DrawingReplay.hpp"
#include "platform/art/NodeTransform.hpp"
#include "platform/art/PngDecoder.hpp"
#include "platform/art/SymbolClass.hpp"
#include "platform/art/SymbolIndex.hpp"
#include "platform/log/Logger.hpp"

namespace platform::art::detail {

namespace {

using display::MovieClip;

const log::Logger& logger() {
    static const log::Logger instance("ArtLibrary");
    return instance;
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string symbolLabel(const SymbolModel& symbol) {
    return std::string(SymbolIndex::nameOf(symbol.kind())) + " " + inQuotes(symbol.id);
}

MadeNodes::Origin originOf(const SymbolModel& symbol, const std::string& className) {
    return {symbol.id, symbol.exportName, className};
}

display::TextFormat formatOf(const TextFieldModel& text) {
    // In the order of TextFieldModel::Align.
    constexpr display::TextAlign aligns[] = {display::TextAlign::left, display::TextAlign::center,
                                             display::TextAlign::right, display::TextAlign::justify};
    display::TextFormat format;
    format.font = text.font;
    format.size = text.size;
    format.color = text.color;
    format.bold = text.bold;
    format.align = aligns[static_cast<std::size_t>(text.align)];
    return format;
}

display::TextFieldAutoSize autoSizeOf(TextFieldModel::AutoSize autoSize) {
    // In the order of TextFieldModel::AutoSize.
    constexpr display::TextFieldAutoSize modes[] = {
        display::TextFieldAutoSize::none, display::TextFieldAutoSize::left,
        display::TextFieldAutoSize::center, display::TextFieldAutoSize::right};
    return modes[static_cast<std::size_t>(autoSize)];
}

}  // namespace

// The registry is held by reference and must outlive the factory, which clips with placements can
// keep alive long after the caller has let go of it.
SymbolFactory::SymbolFactory(std::shared_ptr<const PackageModel> model, ClassRegistry& classes)
    : model_(std::move(model)), classes_(classes) {
    // Keys are views of strings in the model and values point at its symbols, so both stay valid
    // only while model_ holds the model unchanged. For a repeated key, emplace keeps the first
    // symbol.
    for (const SymbolModel& symbol : model_->symbols) {
        byId_.emplace(symbol.id, &symbol);
        if (!symbol.exportName.empty()) {
            byExport_.emplace(symbol.exportName, &symbol);
        }
    }
}

const SymbolModel* SymbolFactory::symbolById(std::string_view id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

const SymbolModel* SymbolFactory::exportedAs(std::string_view className) const {
    const auto found = byExport_.find(className);
    return found == byExport_.end() ? nullptr : found->second;
}

std::shared_ptr<display::DisplayObject> SymbolFactory::makeSymbol(const SymbolModel& symbol) {
    if (const ClipModel* clip = symbol.clip()) {
        return makeClip(*clip, symbolLabel(symbol), originOf(symbol, clip->className));
    }
    if (const SpriteModel* sprite = symbol.sprite()) {
        return makeSprite(*sprite, symbolLabel(symbol), originOf(symbol, sprite->className));
    }
    if (symbol.bitmap()) {
        return makeBitmap(symbol);
    }
    // Only sounds and documents get this far; fail() throws, so no return is needed after it.
    fail(symbolLabel(symbol) + " is no display symbol: ask for it as a " +
         (symbol.sound() ? "sound entry" : "document"));
}

std::shared_ptr<MovieClip> SymbolFactory::makeRoot() {
    // The main timeline is no symbol, so the class name is all it has to record.
    return makeClip(model_->root, "timeline", {"", "", model_->root.className});
}

void SymbolFactory::unload() {
    // The loop below reaches only clips already made; the flag lets record() stop those made
    // later.
    unloaded_ = true;
    for (const auto& node : made_.live()) {
        if (auto* clip = dynamic_cast<MovieClip*>(node.get())) {
            clip->stop();
        }
    }
    // A bitmap symbol made after this gets a fresh BitmapData, not shared with the nodes made
    // before.
    bitmaps_.clear();
}

// Adds the package's name, so callers need to name only the symbol and the reason.
void SymbolFactory::fail(std::string_view why) const {
    throw ArtError("art package " + inQuotes(model_->name) + ": " + std::string(why));
}

// The symbol must be a sound: sound() is null for other kinds and is dereferenced unchecked.
SoundEntry SymbolFactory::soundEntryOf(const SymbolModel& symbol) {
    const SoundModel& sound = *symbol.sound();
    return {
        .id = symbol.id, .className = symbol.exportName, .path = sound.path, .durationMs = sound.durationMs};
}

std::shared_ptr<MovieClip> SymbolFactory::makeClip(const ClipModel& clip, const std::string& label,
                                                   Origin origin) {
    std::shared_ptr<MovieClip> node;
    if (auto classed = classNode(clip.className, label, "MovieClip")) {
        // The registry hands out Sprites, which is enough for a sprite symbol, but a clip needs a
        // node that can take a timeline. A registered class of the wrong type is therefore an
        // error, while an unregistered one falls back to a plain clip.
        node = std::dynamic_pointer_cast<MovieClip>(classed);
        if (!node) {
            fail(label + ": class " + inQuotes(clip.className) + " makes no MovieClip");
        }
    } else {
        node = MovieClip::create();
    }
    record(node, origin);
    node->setTimeline(timelineOf(clip));
    // Comes last, because symbolReady() may look for named children and add frame scripts, and
    // both need the timeline in place.
    SymbolClass::announceReady(*node);
    return node;
}

std::shared_ptr<display::Sprite> SymbolFactory::makeSprite(const SpriteModel& sprite,
                                                           const std::string& label, Origin origin) {
    auto node = classNode(sprite.className, label, "Sprite");
    if (!node) {
        node = display::Sprite::create();
    }
    // Recorded before its children are made, so a parent is added to made_ ahead of the symbols
    // nested in it.
    record(node, origin);
    // Children are added in the model's order, bottom first, so this order decides what covers
    // what.
    for (const ChildModel& child : sprite.children) {
        auto childNode = makeChild(child);
        childNode->setName(child.name);
        NodeTransform::apply(child.transform, *childNode);
        node->addChild(childNode);
    }
    // Nested clips and sprites were announced inside makeChild(), so the children's symbolReady()
    // calls come before their parent's.
    SymbolClass::announceReady(*node);
    return node;
}

std::shared_ptr<display::Bitmap> SymbolFactory::makeBitmap(const SymbolModel& symbol) {
    // Each call makes a new node, but the pixels behind it are shared by symbol id.
    auto node = display::Bitmap::create(bitmapData(symbol), display::PixelSnapping::automatic,
                                        symbol.bitmap()->smoothing);
    record(node, originOf(symbol, ""));
    return node;
}

std::shared_ptr<display::Sprite> SymbolFactory::classNode(const std::string& className,
                                                          const std::string& label,
                                                          std::string_view plainKind) {
    if (className.empty()) {
        return nullptr;
    }
    // Asked before create(), so that a missing class costs a warning and a plain node rather than
    // the whole symbol.
    if (!classes_.contains(className)) {
        warn(label + ": class " + inQuotes(className) + " is not registered; made as a plain " +
             std::string(plainKind));
        return nullptr;
    }
    return classes_.create(className);
}

void SymbolFactory::record(const std::shared_ptr<display::DisplayObject>& node, Origin origin) {
    made_.add(node, origin);
    // After unloading, timelines still on show go on asking for children; such clips are made as
    // usual but stopped here, before their own content is set.
    if (auto* clip = dynamic_cast<MovieClip*>(node.get()); clip && unloaded_) {
        clip->stop();
    }
}

std::shared_ptr<display::DisplayObject> SymbolFactory::makeChild(const ChildModel& child) {
    // Shapes and texts are built straight from the child's own data and are not recorded; bitmaps
    // and instances refer to a symbol and go through makeSymbol(), which records them.
    switch (child.kind) {
        case ChildModel::Kind::shape:
            return makeShape(child);
        case ChildModel::Kind::text:
            return makeText(child.text);
        case ChildModel::Kind::bitmap:
        case ChildModel::Kind::instance:
            break;
    }
    // The reader has checked that the symbol is there and of a kind the child can show.
    return makeSymbol(*symbolById(child.symbolId));
}

std::shared_ptr<display::Shape> SymbolFactory::makeShape(const ChildModel& child) const {
    auto shape = display::Shape::create();
    DrawingReplay::replay(child.drawing, shape->graphics());
    return shape;
}

// The box is sized before the child is placed, so that a scaled field keeps its authored box.
std::shared_ptr<display::TextField> SymbolFactory::makeText(const TextFieldModel& text) const {
    auto field = display::TextField::create();
    field->setDefaultTextFormat(formatOf(text));
    field->setText(text.text);
    field->setWidth(text.width);
    field->setHeight(text.height);
    field->setAutoSize(autoSizeOf(text.autoSize));
    return field;
}

MovieClip::Timeline SymbolFactory::timelineOf(const ClipModel& clip) {
    MovieClip::Timeline timeline{.totalFrames = static_cast<int>(clip.frameCount)};
    // Needed only during this call: the keyframes take the child pointers out of it, and those
    // point into the model, not into this map.
    ChildrenByName children;
    for (const ChildModel& child : clip.children) {
        children.emplace(child.name, &child);
    }
    for (const FrameModel& frame : clip.keyframes) {
        timeline.keyframes.push_back(keyframeOf(children, frame));
        // With keyframes at 1 and 5 and a label on the second alone, the timeline gets two
        // keyframes and one label, at frame 5.
        if (!frame.label.empty()) {
            timeline.labels.push_back({frame.label, static_cast<int>(frame.index)});
        }
    }
    return timeline;
}

MovieClip::Keyframe SymbolFactory::keyframeOf(const ChildrenByName& children, const FrameModel& frame) {
    MovieClip::Keyframe keyframe{.frame = static_cast<int>(frame.index)};
    for (const PlacementModel& placement : frame.placements) {
        // Placements name declared children; the model outlives every timeline made from it.
        const ChildModel* child = children.at(placement.name);
        // The matrix, alpha and visibility are worked out now, but the child is made only when the
        // callback runs, and anew on each run. Holding the factory keeps the model, and so the
        // child pointer, valid until then.
        keyframe.placements.push_back(
            {.name = placement.name,
             .create = [self = shared_from_this(), child] { return self->makeChild(*child); },
             .matrix = NodeTransform::matrixOf(placement.transform),
             .alpha = placement.transform.alpha,
             .visible = placement.transform.visible});
    }
    return keyframe;
}

std::shared_ptr<display::BitmapData> SymbolFactory::bitmapData(const SymbolModel& symbol) {
    // The first request for an id inserts a null entry; this reference to it lets the assignment
    // below fill the map itself, and later requests find it set.
    auto& shared = bitmaps_[symbol.id];
    if (!shared) {
        // The callback captures the PNG handle, the id and the word count, but neither the factory
        // nor the symbol. The count is widened before multiplying: 640x480 gives 307,200 words.
        const BitmapModel& bitmap = *symbol.bitmap();
        // Decoded into the bitmap's own pixels when they are first drawn or read.
        shared = std::make_shared<display::BitmapData>(
            static_cast<int>(bitmap.header.width), static_cast<int>(bitmap.header.height),
            [png = bitmap.png, name = symbol.id,
             size = std::size_t{bitmap.header.width} * bitmap.header.height](std::uint32_t* pixels) {
                // This runs while a picture is being drawn or read, so an ArtError ends here as a
                // blank picture and not in the drawing code.
                try {
                    PngDecoder::decodeInto(*png, pixels);
                } catch (const ArtError& error) {
                    // The header was sound when the package was read; what was decoded before the
                    // fault is cleared, so that the picture shows nothing rather than a part.
                    std::fill(pixels, pixels + size, 0);
                    // Goes to the log and not to warnings(), since the callback does not hold the
                    // factory.
                    logger().warn("bitmap \"{0}\" cannot be decoded: {1}", {name, error.what()});
                }
            });
    }
    return shared;
}

void SymbolFactory::warn(std::string warning) {
    // The set finds repeats and the vector keeps the order. insert() takes a copy, which leaves
    // the text whole for the move that follows.
    if (warned_.insert(warning).second) {
        warnings_.push_back(std::move(warning));
    }
}

}  // namespace platform::art::detail
