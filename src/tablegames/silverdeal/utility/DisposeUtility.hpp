#pragma once

#include <memory>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace brx::corvid::tablegames::silverdeal::utility {

// The clean-up the blackjack's widgets run when they are disposed. Each function does nothing when
// given nothing.
class DisposeUtility {
public:
    DisposeUtility() = delete;

    // Removes every element, from the last, until the list is empty.
    template <class T>
    static void cleanArray(std::vector<T>* list) {
        while (list && !list->empty()) {
            list->pop_back();
        }
    }
    template <class T>
    static void cleanVector(std::vector<T>* list) {
        cleanArray(list);
    }
    // Removes the children one by one from the bottom, cleaning a child container the same way
    // before it goes, and last detaches the container from its parent.
    static void cleanContainer(const std::shared_ptr<platform::display::DisplayObjectContainer>& container);
    static void cleanBmpData(const std::shared_ptr<platform::display::BitmapData>& data) noexcept;
    static void cleanBmp(const std::shared_ptr<platform::display::Bitmap>& bitmap) noexcept;
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
