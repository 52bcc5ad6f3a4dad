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
class DirtyTracker {
public:
    // Whole-pixel rectangles within the stage, rectangles that overlap much merged. The first call,
    // and a call after the stage's size or matrix changed, gives the whole stage; a stage where
    // nothing changed gives none.
    std::vector<Rectangle> collect(const Stage& stage);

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

    void visit(const DisplayObject& node, const Matrix& toDevice, Record* old, Record& now, bool report);
    void visitChildren(const DisplayObject& node, Record* old, Record& now, bool report);
    Matrix maskPlacement(const DisplayObject& node) const;
    // Stamps the nodes whose mask has moved with a part of the tree they are not in.
    void checkMasks();
    void add(const Rectangle& area);

    bool seen_ = false;
    int width_ = 0;
    int height_ = 0;
    Matrix stageMatrix_;
    Record root_;
    std::map<std::uint64_t, MaskWatch> masked_;
    std::vector<Rectangle> found_;
};

}  // namespace platform::display
