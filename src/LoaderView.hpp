#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.hpp"
#include "platform/ui/BusyIndicator.hpp"
#include "platform/ui/Group.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RoundedRect.hpp"

namespace brx::corvid {

// The launcher's splash: the stage's background colour, a picture centred on it and a busy
// indicator turning on a dark plate in the middle. It covers the application until the bootstrap
// module takes the screen over.
class LoaderView : public platform::ui::Group {
public:
    static constexpr double BUSY_INDICATOR_SIZE = 40;
    static constexpr double BUSY_BACKGROUND_SIZE = 60;

    LoaderView(std::uint32_t colour, std::shared_ptr<platform::display::BitmapData> picture);

    // Replaces the picture in place, centred like the first; the background and the indicator stay.
    void setSplash(std::shared_ptr<platform::display::BitmapData> picture);
    const std::shared_ptr<platform::display::BitmapData>& splash() const noexcept { return picture_; }

    const std::shared_ptr<platform::ui::Image>& image() const noexcept { return image_; }
    const std::shared_ptr<platform::ui::BusyIndicator>& busyIndicator() const noexcept { return busy_; }

protected:
    void createChildren() override;

private:
    std::uint32_t colour_;
    std::shared_ptr<platform::display::BitmapData> picture_;
    std::shared_ptr<platform::ui::RoundedRect> background_;
    std::shared_ptr<platform::ui::VGroup> pictureGroup_;
    std::shared_ptr<platform::ui::Image> image_;
    std::shared_ptr<platform::ui::BusyIndicator> busy_;
};

}  // namespace brx::corvid
