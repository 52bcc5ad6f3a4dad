#pragma once

namespace platform::display {
class DisplayObject;
}

namespace platform::art {

// Mixed into a registered class that acts on the content its symbol gives it. A node is made by its
// factory before it has any content, so a constructor sees no children and only one frame; the loader
// calls symbolReady() once the node has its children and its timeline (frame 1 shown) and before any
// frame script can run. That is where such a class finds its named children and adds its frame
// scripts. A node made by class name alone, without a symbol, is told so too, with no content.
class SymbolClass {
public:
    virtual ~SymbolClass() = default;

    virtual void symbolReady() = 0;

    // Tells the node, when it is a SymbolClass, that its content is in.
    static void announceReady(display::DisplayObject& node);
};

}  // namespace platform::art
