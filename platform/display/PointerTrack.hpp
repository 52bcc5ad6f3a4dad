#pragma once

#include <memory>
#include <vector>

#include "platform/display/InteractiveObject.hpp"

namespace platform::display {

class Stage;

// What one pointer, the mouse or one finger, is over and what it pressed, for InputRouter.
//
// Nodes are held weakly and only count while they are on the stage: a node removed meanwhile gets no
// more events from this pointer, is not kept alive by it, and one that comes back is entered afresh.
class PointerTrack {
public:
    // What changed when the pointer came over a node.
    struct Crossing {
        // The node the pointer was over (null when none, or when it has left the stage since) and the
        // node it is over now (null when it left the stage).
        std::shared_ptr<InteractiveObject> previous;
        std::shared_ptr<InteractiveObject> current;
        // Of both nodes and their ancestors: those left, innermost first, and those entered,
        // outermost first.
        std::vector<std::shared_ptr<InteractiveObject>> left;
        std::vector<std::shared_ptr<InteractiveObject>> entered;

        bool targetChanged() const noexcept { return previous != current; }
    };

    // The pointer is now over `target`, a node on `stage`, or over nothing when it is null.
    Crossing moveOver(const std::shared_ptr<InteractiveObject>& target, const Stage& stage);

    void press(const std::shared_ptr<InteractiveObject>& target) { pressed_ = target; }
    // Ends the press and gives the node it clicks, or null: the pressed node, when the release lands on
    // it or inside it. Sliding off onto any other node clicks nothing; and as the click goes to the
    // pressed node, not to the node under the release, a press on the bare stage or a panel's
    // background that ends on a button does not click the button.
    std::shared_ptr<InteractiveObject> release(const std::shared_ptr<InteractiveObject>& target,
                                               const Stage& stage);

private:
    // The node under the pointer first, then its ancestors.
    std::vector<std::weak_ptr<InteractiveObject>> over_;
    std::weak_ptr<InteractiveObject> pressed_;
};

}  // namespace platform::display
