#pragma once

namespace platform::ui {

// The application framework's pop-up manager: one per process, reached through instance(), so that
// everything loaded beneath the application finds the same one.
class PopUpManager {
public:
    static PopUpManager& instance();
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

private:
    PopUpManager() = default;
};

// The application framework's drag manager, one per process like the pop-up manager.
class DragManager {
public:
    static DragManager& instance();
    DragManager(const DragManager&) = delete;
    DragManager& operator=(const DragManager&) = delete;

private:
    DragManager() = default;
};

}  // namespace platform::ui
