/*
 * Turns clip, sprite and main timeline elements into models, with unknown elements, repeated names
 * and bad references reported through ElementReader::fail, which the code relies on not to return.
 * A timeline is read in two passes: its children first, then its frames, because a placement takes
 * its defaults from the child it names. References to other symbols are resolved through symbols_,
 * so that index has to be filled before reading starts and must outlive the reader. The maps of
 * children by name hold views and pointers into a model's children, which must stay unchanged
 * while a map is in use.
 */
#include "platform/art/TimelineReader.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "platform/art/DrawingReader.hpp"

namespace platform::art::detail {

namespace {

using Reader = ElementReader;
using Kind = SymbolModel::Kind;

// Frame numbers stay small enough to count in any integer type.
constexpr double kMaxFrames = 65535;

// Holds the name and the attributes that readTransform reads. Children and place elements are both
// checked against this list, so an attribute added to readTransform belongs here too.
constexpr std::array<std::string_view, 8> kPlacementAttributes{"name",   "x",        "y",     "scaleX",
                                                               "scaleY", "rotation", "alpha", "visible"};

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A kind accepted here needs its own branch in readChild, whose last branch takes whatever is not
// a shape, text or bitmap to be an instance.
bool isChildKind(std::string_view kind) {
    return kind == "shape" || kind == "text" || kind == "bitmap" || kind == "instance";
}

// Attributes read as given, the others left as `defaults` has them.
TransformModel readTransform(const Reader& e, const TransformModel& defaults) {
    return {.x = e.numberOr("x", defaults.x),
            .y = e.numberOr("y", defaults.y),
            .scaleX = e.numberOr("scaleX", defaults.scaleX),
            .scaleY = e.numberOr("scaleY", defaults.scaleY),
            .rotation = e.numberOr("rotation", defaults.rotation),
            .alpha = e.numberOr("alpha", defaults.alpha, kUnitInterval),
            .visible = e.booleanOr("visible", defaults.visible)};
}

TextFieldModel readTextField(const Reader& e) {
    using Align = TextFieldModel::Align;
    using AutoSize = TextFieldModel::AutoSize;
    // The defaults come from the model's own initialisers, so they are stated in one place.
    const TextFieldModel defaults;
    // The text is the element's content rather than an attribute, which is why childAttributes has
    // no entry for it.
    return {.text = e.node().text(),
            .font = e.textOr("font", defaults.font),
            .size = e.numberOr("size", defaults.size, {.min = 1}),
            .color = e.colorOr("color", defaults.color),
            .bold = e.booleanOr("bold", defaults.bold),
            .align = e.choiceOr<Align>("align",
                                       {{"left", Align::left},
                                        {"center", Align::center},
                                        {"right", Align::right},
                                        {"justify", Align::justify}},
                                       defaults.align),
            .width = e.numberOr("width", defaults.width, kNonNegative),
            .height = e.numberOr("height", defaults.height, kNonNegative),
            .autoSize = e.choiceOr<AutoSize>("autoSize",
                                             {{"none", AutoSize::none},
                                              {"left", AutoSize::left},
                                              {"center", AutoSize::center},
                                              {"right", AutoSize::right}},
                                             defaults.autoSize)};
}

// What a child says beyond its placement, by kind.
std::vector<std::string_view> childAttributes(std::string_view kind) {
    std::vector<std::string_view> names(kPlacementAttributes.begin(), kPlacementAttributes.end());
    if (kind == "text") {
        names.insert(names.end(), {"font", "size", "color", "bold", "align", "width", "height", "autoSize"});
    } else if (kind == "bitmap") {
        // A bitmap child names its symbol by id alone: "export" is left out here, although
        // SymbolIndex::resolve could look it up.
        names.push_back("symbol");
    } else if (kind == "instance") {
        names.insert(names.end(), {"symbol", "export"});
    }
    return names;
}

// Children are told apart by name, within their container and across a clip's keyframes.
std::map<std::string_view, const ChildModel*> byUniqueName(const Reader& container,
                                                           const std::vector<ChildModel>& children) {
    // The keys are views of the children's names and the values point into the vector, so the map
    // is valid only while that vector is neither changed nor destroyed.
    std::map<std::string_view, const ChildModel*> names;
    for (const ChildModel& child : children) {
        // emplace leaves the first entry in place and returns false for a repeated name.
        if (!names.emplace(child.name, &child).second) {
            container.fail("child name " + inQuotes(child.name) + " is used twice");
        }
    }
    return names;
}

PlacementModel readPlacement(const Reader& place, const std::map<std::string_view, const ChildModel*>& children) {
    place.allowAttributes(kPlacementAttributes);
    place.allowNoChildren();
    std::string name = place.text("name");
    const auto child = children.find(name);
    if (child == children.end()) {
        place.fail("places " + inQuotes(name) + ", which the clip does not declare");
    }
    // What the place element leaves out comes from the child's own transform, not from an earlier
    // keyframe. A child declared at x 10, y 20 and placed with only x="50" sits at (50, 20) on
    // that keyframe.
    return {std::move(name), readTransform(place, child->second->transform)};
}

}  // namespace

ChildModel TimelineReader::readChild(const Reader& e) const {
    e.allowAttributes(childAttributes(e.kind()));
    ChildModel child{.name = e.text("name"), .transform = readTransform(e, {})};
    const std::string_view kind = e.kind();
    // A shape's element goes whole to DrawingReader, so this branch returns before the check below
    // that refuses child elements. It leaves child.kind at the model's default.
    if (kind == "shape") {
        child.drawing = DrawingReader::read(e);
        return child;
    }
    e.allowNoChildren();
    if (kind == "text") {
        child.kind = ChildModel::Kind::text;
        child.text = readTextField(e);
    } else if (kind == "bitmap") {
        child.kind = ChildModel::Kind::bitmap;
        child.symbolId = symbols_.resolve(e, {Kind::bitmap});
    } else {
        child.kind = ChildModel::Kind::instance;
        // An "export" name is turned into an id here, so the model refers to the symbol by id
        // whichever way the element named it.
        child.symbolId = symbols_.resolve(e, {Kind::clip, Kind::sprite});
    }
    return child;
}

SpriteModel TimelineReader::readSprite(const Reader& sprite) const {
    sprite.allowAttributes({"id", "export", "class"});
    SpriteModel model{.className = sprite.classNameOr("class")};
    for (const Reader& child : sprite.children()) {
        if (!isChildKind(child.kind())) {
            sprite.fail("unknown element <" + std::string(child.kind()) + "> in a sprite");
        }
        model.children.push_back(readChild(child));
    }
    // Called only for its check on repeated names; a sprite has no placements, so the map is
    // dropped.
    byUniqueName(sprite, model.children);
    return model;
}

ClipModel TimelineReader::readClip(const Reader& clip) const {
    // "id" and "export" are allowed but not read here, as SymbolIndex::add reads them.
    clip.allowAttributes({"id", "export", "class", "frames"});
    return readTimeline(clip);
}

ClipModel TimelineReader::readMainTimeline(const Reader& timeline) const {
    // The main timeline is not a symbol that others refer to, so it takes no "id" or "export".
    timeline.allowAttributes({"class", "frames"});
    return readTimeline(timeline);
}

ClipModel TimelineReader::readTimeline(const Reader& timeline) const {
    // "frames" is read first because readFrame uses the count as the upper limit for a keyframe's
    // index. The limits make the value a whole number from 1 to 65535, so the cast loses nothing.
    ClipModel clip{.className = timeline.classNameOr("class"),
                   .frameCount = static_cast<std::size_t>(
                       timeline.number("frames", {.min = 1, .max = kMaxFrames, .whole = true}))};
    // Frames are set aside until the children are known, so a frame may place a child that is
    // declared further down.
    std::vector<Reader> frames;
    for (const Reader& child : timeline.children()) {
        if (child.kind() == "frame") {
            frames.push_back(child);
        } else if (isChildKind(child.kind())) {
            clip.children.push_back(readChild(child));
        } else {
            timeline.fail("unknown element <" + std::string(child.kind()) + "> in a clip");
        }
    }
    // Taken once clip.children is complete: another push_back could move the elements and leave
    // the map's views and pointers dangling.
    const ChildrenByName children = byUniqueName(timeline, clip.children);
    clip.keyframes = readFrames(frames, clip, children);
    return clip;
}

std::vector<FrameModel> TimelineReader::readFrames(const std::vector<Reader>& frames, const ClipModel& clip,
                                                   const ChildrenByName& children) const {
    std::vector<FrameModel> keyframes;
    std::set<std::string> labels;
    for (const Reader& frame : frames) {
        FrameModel keyframe = readFrame(frame, clip, children);
        // Comparing with the last keyframe is enough, since those before it already rise. Indexes
        // 1, 5, 9 pass, gaps included, while 1, 5, 5 and 1, 5, 3 fail.
        if (!keyframes.empty() && keyframe.index <= keyframes.back().index) {
            frame.fail("comes after frame " + std::to_string(keyframes.back().index) +
                       "; keyframes are given once each, in order");
        }
        // Unlabelled frames have an empty label and stay out of the set, so there may be several
        // of them.
        if (!keyframe.label.empty() && !labels.insert(keyframe.label).second) {
            frame.fail("label " + inQuotes(keyframe.label) + " is on an earlier frame");
        }
        keyframes.push_back(std::move(keyframe));
    }
    return keyframes;
}

FrameModel TimelineReader::readFrame(const Reader& frame, const ClipModel& clip,
                                     const ChildrenByName& children) const {
    frame.allowAttributes({"index", "label"});
    FrameModel keyframe{.index = static_cast<std::size_t>(frame.number(
                            "index", {.min = 1, .max = static_cast<double>(clip.frameCount), .whole = true})),
                        .label = frame.textOr("label", "")};
    // Covers this frame alone: a child may be placed once on each of several keyframes, but not
    // twice on one.
    std::set<std::string> placed;
    for (const Reader& place : frame.children()) {
        if (place.kind() != "place") {
            frame.fail("unknown element <" + std::string(place.kind()) + "> in a frame");
        }
        PlacementModel placement = readPlacement(place, children);
        if (!placed.insert(placement.name).second) {
            place.fail("places " + inQuotes(placement.name) + " a second time on the frame");
        }
        keyframe.placements.push_back(std::move(placement));
    }
    return keyframe;
}

}  // namespace platform::art::detail
