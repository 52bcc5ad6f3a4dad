#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

namespace platform::art {
class ArtPackage;
}

namespace brx::corvid::games::components::ui {

// Puts texts into the labels of art, found anywhere below a container, and shrinks a label's font
// until its first line fits.
class DisplayObjectHelper {
public:
    static constexpr std::string_view LABEL_NAME = "label";
    // The smallest size shrink-to-fit goes to; a text that fits at no size stays at it.
    static constexpr double MIN_FONT_SIZE = 6;

    DisplayObjectHelper() = delete;

    // For every descendant of that name: the text of its child text field "label", shrunk to fit. A
    // match without such a field gets a warning and is skipped.
    static void setLabelTextByName(platform::display::DisplayObjectContainer& container,
                                   std::string_view childName, std::string_view text);
    // For every descendant made as an instance of the class (by `package`, else by the packages the
    // host has loaded for the module): the text of its first child, when that is a text field.
    static void setLabelTextByClass(platform::display::DisplayObjectContainer& container,
                                    std::string_view className, std::string_view text,
                                    const std::shared_ptr<platform::art::ArtPackage>& package = nullptr);
    static void resizeLabel(platform::display::TextField& field);

private:
    using Match = std::function<bool(const platform::display::DisplayObject&)>;

    // The matching descendants, the container itself never tested; a match is not searched further.
    static std::vector<std::shared_ptr<platform::display::DisplayObject>> findChildren(
        platform::display::DisplayObjectContainer& container, std::string_view sought, const Match& matches);
};

}  // namespace brx::corvid::games::components::ui
