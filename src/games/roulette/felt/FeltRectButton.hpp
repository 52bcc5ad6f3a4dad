#pragma once

#include <cstdint>
#include <string>

namespace brx::corvid::games::roulette::felt {

// One bet spot's rectangle on the felt, in design units: its left and top edges inside, its right and
// bottom edges outside.
class FeltRectButton {
public:
    struct Rect {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
    };

    FeltRectButton() = default;
    FeltRectButton(Rect rect, std::string name, std::int32_t betTypeId, std::int32_t buttonId)
        : rect(rect), name_(std::move(name)), betTypeId_(betTypeId), buttonId_(buttonId) {}

    bool contains(double x, double y) const noexcept {
        return x >= rect.left && x < rect.left + rect.width && y >= rect.top && y < rect.top + rect.height;
    }

    const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::int32_t betTypeId() const noexcept { return betTypeId_; }
    void setBetTypeId(std::int32_t id) noexcept { betTypeId_ = id; }
    std::int32_t buttonId() const noexcept { return buttonId_; }
    void setButtonId(std::int32_t id) noexcept { buttonId_ = id; }

    Rect rect;

private:
    std::string name_;
    std::int32_t betTypeId_ = 0;
    std::int32_t buttonId_ = 0;
};

}  // namespace brx::corvid::games::roulette::felt
