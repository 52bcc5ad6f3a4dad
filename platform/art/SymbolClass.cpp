/*
 * Passes the ready call to nodes that also derive from SymbolClass and ignores others.
 */
#include "platform/art/SymbolClass.hpp"

#include "platform/display/DisplayObject.hpp"

namespace platform::art {

void SymbolClass::announceReady(display::DisplayObject& node) {
    if (auto* symbolClass = dynamic_cast<SymbolClass*>(&node)) {
        symbolClass->symbolReady();
    }
}

}  // namespace platform::art
