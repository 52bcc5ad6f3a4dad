#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/BitmapFilter.hpp"
#include "platform/display/Bounds.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform::display {

class DisplayObjectContainer;
class Stage;

// How the rasteriser mixes a node's picture into what lies below it.
enum class BlendMode : std::uint8_t {
    normal,
    layer,
    multiply,
    screen,
    lighten,
    darken,
    difference,
    add,
    subtract,
    invert,
    alpha,
    erase,
    overlay,
    hardLight,
};

// A node of the display tree. Nodes live in std::shared_ptr (made by a create() or std::make_shared):
// a container holds its children strongly, a node holds its parent weakly and has at most one.
//
// Transform: x, y, scaleX, scaleY and rotation (degrees, kept within -180..180) make matrix(), which
// maps the node's space into its parent's. setMatrix() takes any affine matrix; a skew in it is kept
// when the rotation changes later. Quarter turns are exact, so pixel-aligned art stays aligned. Values
// that are not finite are ignored, as game code computes them from empty bounds (0 / 0). Setting a
// value the node already has changes nothing and stamps nothing, so that a renderer draws nothing anew.
//
// Events dispatched to a node travel through its ancestors up to the root of its tree (capture,
// target, bubble). "added" and "removed" bubble from the node that moves; "addedToStage" and
// "removedFromStage" go to that node and then each of its descendants, parents before children.
// Frame events come from the stage (see Stage).
class DisplayObject : public events::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    using Filters = std::vector<std::shared_ptr<const BitmapFilter>>;

    ~DisplayObject() override;

    // "instanceN" until set, N counting the nodes made by the process.
    const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const noexcept { return x_; }
    void setX(double x) noexcept;
    double y() const noexcept { return y_; }
    void setY(double y) noexcept;
    double scaleX() const noexcept { return scaleX_; }
    void setScaleX(double scale) noexcept;
    double scaleY() const noexcept { return scaleY_; }
    void setScaleY(double scale) noexcept;
    double rotation() const noexcept { return skewY_; }
    void setRotation(double degrees) noexcept;

    Matrix matrix() const noexcept;
    void setMatrix(const Matrix& matrix) noexcept;
    // From this node's space to the space of the root of its tree.
    Matrix concatenatedMatrix() const noexcept;

    // Clamped to 0..1.
    double alpha() const noexcept { return alpha_; }
    void setAlpha(double alpha) noexcept;
    bool visible() const noexcept { return visible_; }
    void setVisible(bool visible) noexcept;
    BlendMode blendMode() const noexcept { return blendMode_; }
    void setBlendMode(BlendMode mode) noexcept;
    // The renderer keeps the node's picture between frames while it stays the same (see Rasteriser).
    bool cacheAsBitmap() const noexcept { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool cache) noexcept;

    // The node's own copies; give the list again to change them. A null entry is a std::invalid_argument.
    const Filters& filters() const noexcept { return filters_; }
    void setFilters(const Filters& filters);

    // Only what lies inside the mask's shape shows and takes pointer input. A mask masks one node: given
    // to another, it leaves the first. It is not drawn and takes no pointer input itself. A node cannot
    // be its own mask, nor a mask that is masked by it (std::invalid_argument).
    std::shared_ptr<DisplayObject> mask() const noexcept { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const noexcept { return !maskedNode_.expired(); }

    // The size of the bounds in the parent's space, with or without a parent. Setting it changes scaleX
    // (scaleY), keeping its sign, the rotation and the other scale, so that the bounds get that size; when no
    // scale does that (empty content, a quarter turn, a size below what the other axis already takes) nothing
    // changes. Negative sizes are ignored.
    double width() const;
    virtual void setWidth(double width);
    double height() const;
    virtual void setHeight(double height);

    // The content of this node and its descendants, in `targetSpace`'s coordinates (its own when null).
    // Invisible nodes and masks count; an empty node gives an empty rectangle at (0, 0).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    // As getBounds, without the thickness of strokes.
    Rectangle getRect(const DisplayObject* targetSpace) const;

    // Between this node's space and the space of the root of its tree (the stage's, on a stage).
    // A node scaled to nothing maps global points as if it were not transformed.
    // The stage's pointer in this node's space (the stage's origin when the node is on no stage).
    double mouseX() const { return pointerInLocal().x; }
    double mouseY() const { return pointerInLocal().y; }

    Point localToGlobal(const Point& local) const noexcept;
    Point globalToLocal(const Point& global) const noexcept;

    std::shared_ptr<DisplayObjectContainer> parent() const noexcept { return parent_.lock(); }
    // The stage this node is on (a stage is on itself), or null.
    std::shared_ptr<Stage> stage() const;
    // The top of this node's tree: the stage when it is on one, else the farthest ancestor or itself.
    std::shared_ptr<DisplayObject> root() const;

    // Whether a point of the root's space falls inside getBounds(root) or, with `shapeFlag`, on what
    // the node and its visible descendants draw, inside their masks. The node's own visibility does not
    // matter, so that hidden hit shapes can be tested.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

    // When what the node shows last changed, as stamps of one process-wide counter, so that a renderer
    // keeps what did not change. contentStamp: the node's own picture (its drawing, text, pixels,
    // filters, mask, cache flag; the nodes it masks count a change to it).
    // placementStamp: its matrix, alpha, visibility and blend mode. treeStamp: the latest content
    // stamp of the node and of its descendants, the latest placement stamp below the node and the
    // latest change to its list of children or theirs.
    std::uint64_t contentStamp() const noexcept { return contentStamp_; }
    std::uint64_t placementStamp() const noexcept { return placementStamp_; }
    std::uint64_t treeStamp() const noexcept { return treeStamp_; }

    // What the node and its drawn descendants (visible, no masks) may paint, generously: `local` in the
    // node's own space (none when nothing is painted) and, around it once placed on a device, a margin
    // in device pixels (lines that do not scale, filters, smoothing at the edges).
    struct PaintExtent {
        std::optional<Rectangle> local;
        double deviceMargin = 0;
    };
    // Kept until the subtree changes.
    const PaintExtent& paintExtent() const;
    // The device rectangle the subtree may paint under `toDevice`; empty when it paints nothing.
    Rectangle paintedBounds(const Matrix& toDevice) const;
    // The nodes the rasteriser draws after this node's own content, bottom first: a container's
    // children, a button's shown state.
    virtual void forEachDrawnChild(const std::function<void(const DisplayObject&)>& visit) const;

    // Whether any node alive now listens for `type` (ENTER_FRAME: whether a frame has work).
    static bool anyListeningFor(std::string_view type);
    // Takes every node that a code domain's code made off its parent.
    static void detachDomainNodes(lang::DomainTag domain);

protected:
    DisplayObject();

    // What the node itself draws, in its own space; subclasses that draw override both.
    virtual std::optional<Rectangle> ownBounds(Extent extent) const;
    virtual bool hitsOwnContent(const Point& local) const;
    // What the node itself paints (its descendants aside); by default its own bounds.
    virtual PaintExtent ownPaintExtent() const;

    // Stamp a change to the node's own picture, or to its placement, and pass it up the tree.
    void contentChanged() noexcept;
    // Stamps a change to part of the node's own picture, `area` in its own space, so that the stage
    // redraws only that part while nothing else about the node changed.
    void contentChanged(const Rectangle& area) noexcept;
    void placementChanged() noexcept;
    // Stamps a change below the node that is no change to its own picture, such as its list of children.
    void subtreeChanged() noexcept;

    // The node's content, its descendants' included, under `toTarget`.
    virtual std::optional<Rectangle> boundsUnder(const Matrix& toTarget, Extent extent) const;
    // Whether what the node and its visible descendants draw covers a point, given in this node's space
    // and in the root's.
    virtual bool hitsContent(const Point& local, const Point& global) const;
    // hitsContent for a visible node that is no mask, inside its own mask; false when it is scaled to
    // nothing.
    bool hitsShape(const Point& parentPoint, const Point& global) const;
    // Whether the node's mask, if any, lets a point of the root's space through.
    bool maskAdmits(const Point& global) const;
    // A point of the parent's space in this node's, or none when the node is scaled to nothing.
    std::optional<Point> fromParent(const Point& parentPoint) const noexcept;

    PropagationPath propagationPath() const override;
    Point pointerInLocal() const;

    template <class T>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend class DirtyTracker;

    // The part of the node's own picture (in its own space) that changed after content stamp `since`;
    // none when the whole of it may have changed.
    std::optional<Rectangle> changedPartSince(std::uint64_t since) const noexcept;
    friend class Graphics;
    friend class BitmapData;

    // The nodes alive now, in the order they were made, that listen for `type`.
    static std::vector<std::weak_ptr<DisplayObject>> nodesListeningFor(std::string_view type);

    // Dispatches to this node alone, as broadcasts such as the frame event go: no ancestor sees it.
    void dispatchToSelf(events::Event& event);
    // Tells this node and its descendants that they are on a stage or off one, each once per change,
    // as far as handlers leave them inside this subtree. `leaving` is the parent this node is about to
    // leave; the nodes are then told they are off the stage while still attached.
    void announceStage(const DisplayObjectContainer* leaving);
    // This node and its descendants, parents before children.
    virtual void collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& into);
    bool isWithin(const DisplayObject& ancestor) const noexcept;
    Rectangle boundsIn(const DisplayObject* targetSpace, Extent extent) const;
    void resize(double size, bool horizontal);
    // Marks the ancestors' trees changed at `stamp`, and the nodes that this node or an ancestor masks.
    void spread(std::uint64_t stamp) noexcept;

    std::uint64_t serial_;
    std::string name_;
    std::weak_ptr<DisplayObjectContainer> parent_;
    std::weak_ptr<const Stage> announcedStage_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
    // In degrees: skewY_ turns the x axis and is the rotation, skewX_ turns the y axis; they differ
    // only under a skew.
    double skewX_ = 0, skewY_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    BlendMode blendMode_ = BlendMode::normal;
    Filters filters_;
    std::shared_ptr<DisplayObject> mask_;
    std::weak_ptr<DisplayObject> maskedNode_;
    std::uint64_t contentStamp_ = 0;
    // The parts changed by the latest content stamps, oldest first; a change at or before
    // wholeChangeStamp_ is known only as a change of the whole picture.
    std::vector<std::pair<std::uint64_t, Rectangle>> changedParts_;
    std::uint64_t wholeChangeStamp_ = 0;
    std::uint64_t placementStamp_ = 0;
    std::uint64_t treeStamp_ = 0;
    mutable std::optional<std::uint64_t> extentStamp_;
    mutable PaintExtent extent_;
    mutable bool testingMask_ = false;
    mutable bool nextDispatchToSelf_ = false;
    // The code domain whose code made the node.
    lang::DomainTag domain_ = 0;
};

}  // namespace platform::display
