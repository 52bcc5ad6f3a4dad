#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Rectangle.hpp"

namespace platform::display {

class Stage;

// Finds the parts of a stage whose pixels changed since it last looked: nodes moved, added, removed,
// reordered, shown or hidden, given another alpha, blend mode, filters, mask or content (a drawing,
// a text, a bitmap's pixels, a clip's frame). It keeps what every node on the stage covered in stage
// pixels and walks only the subtrees whose stamps moved (see DisplayObject::treeStamp), so a stage
// where nothing changed costs a comparison. A mask that moves with another part of the tree is
// watched on its own.
//
// Inside a cached node (cacheAsBitmap, no filters) it reports the parts that changed, widened by a
// pixel, since its picture is put down on whole pixels; a renderer redraws those parts of the picture.
class DirtyTracker {
public:
    // Whole-pixel rectangles within the stage, rectangles that overlap much merged. The first call,
    // and a call after the stage's size or matrix changed, gives the whole stage; a stage where
    // nothing changed gives none.
    std::vector<Rectangle> collect(const Stage& stage);

    // The same for the picture of `root`'s subtree that a renderer keeps: `toPicture` maps root's space
    // into the picture's pixels, `area` is the part of them kept. The root's own matrix, alpha,
    // visibility and blend mode are not part of the picture. The first call, and one after the
    // matrix changed or a mask in the subtree moved with another part of the tree, gives `area`.
    std::vector<Rectangle> collectPicture(const DisplayObject& root, const Matrix& toPicture,
                                          const Rectangle& area);

    // Merges rectangles that overlap much: two become their union when it is no larger than the two
    // apart. Many small ones become one.
    static std::vector<Rectangle> merged(std::vector<Rectangle> rectangles);

private:
    // A node as it was last drawn.
    struct Record {
        std::uint64_t serial = 0;
        Matrix toDevice;
        double alpha = 1;
        BlendMode blend = BlendMode::normal;
        bool shown = true;
        std::uint64_t content = 0;
        std::uint64_t tree = 0;
        Matrix maskPlacement;
        // What the subtree covered on the stage; empty when it showed nothing.
        Rectangle bounds;
        std::vector<Record> children;
    };
    struct MaskWatch {
        std::weak_ptr<const DisplayObject> node;
        Matrix placement;
    };

    // Walks the root's children (and its own content) into root_, from `fresh` on.
    void collectFrom(const DisplayObject& root, bool fresh);
    void visit(const DisplayObject& node, const Matrix& toDevice, Record* old, Record& now, bool report);
    void visitChildren(const DisplayObject& node, Record* old, Record& now, bool report);
    Matrix maskPlacement(const DisplayObject& node) const;
    // The nodes whose mask has moved with a part of the tree they are not in: stamped as changed, or,
    // in a picture's tracker (which runs while a renderer draws), only told.
    bool masksMoved(bool stamp);
    void add(const Rectangle& area);
    // Whole pixels within the area tracked, rectangles that overlap much merged.
    std::vector<Rectangle> found() const;

    bool seen_ = false;
    // Stage pixels, or the picture's.
    Rectangle area_;
    Matrix rootMatrix_;
    // The root of a picture's subtree, whose space masks are placed in; null for a stage.
    const DisplayObject* pictureRoot_ = nullptr;
    // How many cached nodes the walk is inside.
    int cachedDepth_ = 0;
    Record root_;
    std::map<std::uint64_t, MaskWatch> masked_;
    std::vector<Rectangle> found_;
};

}  // namespace platform::display
