#include "platform/ui/Managers.hpp"

namespace platform::ui {

PopUpManager& PopUpManager::instance() {
    static PopUpManager manager;
    return manager;
}

DragManager& DragManager::instance() {
    static DragManager manager;
    return manager;
}

}  // namespace platform::ui
