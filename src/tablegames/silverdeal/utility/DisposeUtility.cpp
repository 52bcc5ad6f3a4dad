/*
 * Empties display containers depth first and disposes of bitmap data.
 */
#include "tablegames/silverdeal/utility/DisposeUtility.hpp"

namespace brx::corvid::tablegames::silverdeal::utility {

using platform::display::DisplayObjectContainer;

void DisposeUtility::cleanContainer(const std::shared_ptr<DisplayObjectContainer>& container) {
    if (!container) {
        return;
    }
    while (container->numChildren() > 0) {
        // Index 0 each time, as the remaining children move down; the loop ends because every pass
        // takes one child out.
        const auto child = container->getChildAt(0);
        if (const auto nested = std::dynamic_pointer_cast<DisplayObjectContainer>(child)) {
            cleanContainer(nested);
        }
        // A nested container has already detached itself at the end of its own cleaning, so only a
        // child still held here is removed.
        if (child->parent() == container) {
            container->removeChild(child);
        }
    }
    if (const auto parent = container->parent()) {
        parent->removeChild(container);
    }
}

void DisposeUtility::cleanBmpData(const std::shared_ptr<platform::display::BitmapData>& data) noexcept {
    if (data) {
        data->dispose();
    }
}

void DisposeUtility::cleanBmp(const std::shared_ptr<platform::display::Bitmap>& bitmap) noexcept {
    if (bitmap) {
        // Only the pixel data is disposed of; the bitmap keeps its place in the display tree.
        cleanBmpData(bitmap->bitmapData());
    }
}

}  // namespace brx::corvid::tablegames::silverdeal::utility
