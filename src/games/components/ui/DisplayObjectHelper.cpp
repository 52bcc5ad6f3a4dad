/*
 * Writes texts into art by first collecting the matching descendants and then changing their text
 * fields. Both setters share one tree search and differ in the test they hand it and in where they
 * expect the field. Only the search by name also shrinks the font.
 */
#include "games/components/ui/DisplayObjectHelper.hpp"

#include <algorithm>
#include <cmath>
#include <stack>
#include <string>

#include "games/framework/CorvidReference.hpp"
#include "platform/art/ArtPackage.hpp"
#include "platform/display/TextFormat.hpp"
#include "platform/host/IApiServer.hpp"
#include "platform/host/IApplicationDomain.hpp"
#include "platform/log/Logger.hpp"

namespace brx::corvid::games::components::ui {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::TextField;

namespace {

const platform::log::Logger& logger() {
    static const platform::log::Logger instance("DisplayObjectHelper");
    return instance;
}

void setSize(TextField& field, double size) {
    // Only the size is filled in. The first call formats the text already there, the second the
    // text set later.
    platform::display::TextFormat format;
    format.size = size;
    field.setTextFormat(format);
    field.setDefaultTextFormat(format);
}

}  // namespace

void DisplayObjectHelper::setLabelTextByName(DisplayObjectContainer& container, std::string_view childName,
                                             std::string_view text) {
    const auto matches = findChildren(
        container, childName, [childName](const DisplayObject& node) { return node.name() == childName; });
    for (const auto& match : matches) {
        const auto* holder = dynamic_cast<const DisplayObjectContainer*>(match.get());
        const auto field =
            holder ? std::dynamic_pointer_cast<TextField>(holder->getChildByName(LABEL_NAME)) : nullptr;
        if (!field) {
            logger().warn("Could not find a TextField named {2} in {0}.{1}",
                          {container.name(), match->name(), LABEL_NAME});
            continue;
        }
        // The text goes in first because resizeLabel measures the field's current first line. That
        // method starts from the present size and never raises it.
        field->setText(std::string(text));
        resizeLabel(*field);
        logger().debug("Set {0}.{1}.label text ] {2}", {container.name(), match->name(), text});
    }
}

void DisplayObjectHelper::setLabelTextByClass(DisplayObjectContainer& container, std::string_view className,
                                              std::string_view text,
                                              const std::shared_ptr<platform::art::ArtPackage>& package) {
    const Match isInstance = [&](const DisplayObject& node) {
        // A given package decides alone; the host's domain is not asked as well.
        if (package) {
            return package->isInstanceOf(node, className);
        }
        return framework::CorvidReference::corvid().server().applicationDomain().isInstanceOf(node,
                                                                                              className);
    };
    for (const auto& match : findChildren(container, className, isInstance)) {
        const auto* holder = dynamic_cast<const DisplayObjectContainer*>(match.get());
        // An empty container has no child at index 0, so the count is tested first.
        const auto field = holder && holder->numChildren() > 0
                               ? std::dynamic_pointer_cast<TextField>(holder->getChildAt(0))
                               : nullptr;
        if (!field) {
            continue;
        }
        field->setText(std::string(text));
        logger().debug("Set {0}.{1} text ] {2}", {container.name(), match->name(), text});
    }
}

// Shrinks by whole points to the largest size whose first line fits the field, keeping the line's
// middle where it was, then one point more for a margin and centres the field on its text. A line's
// width grows with its size, so the size is found from one measure by scaling and then checked a
// point either side, rather than measured at every point on the way down.
void DisplayObjectHelper::resizeLabel(TextField& field) {
    const double limit = field.width() - 1;
    const double start = *field.getTextFormat().size;
    const double width = field.firstLineWidth();
    // Besides a text that fits, this turns away a size that cannot lose a whole point, such as
    // 6.5. So `most` below is at least 1, which std::clamp needs for its bounds to be in order.
    if (width <= limit || start - 1 < MIN_FONT_SIZE) {
        return;
    }
    const double lineHeight = field.firstLineHeight();
    // How many points down the sizes may go.
    const double most = std::floor(start - MIN_FONT_SIZE);
    const auto fits = [&](double points) {
        setSize(field, start - points);
        return field.firstLineWidth() <= limit;
    };
    double points = std::clamp(std::ceil(start - start * limit / width), 1.0, most);
    // Goes smaller while the estimate is still too wide, and stops at `most` even if nothing fits.
    while (!fits(points) && points < most) {
        ++points;
    }
    // Goes larger again in case the estimate shrank too much. In the example, size 16 would be
    // about 104 wide, so 5 points stay.
    while (points > 1 && fits(points - 1)) {
        --points;
    }
    // The last trial may have left another size on the field, so the chosen one is set again
    // before its height is measured.
    setSize(field, start - points);
    // A line that shrinks from 24 to 18 high moves the field down by 3.
    field.setY(field.y() + (lineHeight - field.firstLineHeight()) / 2);
    // The example ends at 14. From size 20 with 14 points taken off, the margin would give 5, so 6
    // is kept.
    setSize(field, std::max(MIN_FONT_SIZE, start - points - 1));
    field.setAutoSize(platform::display::TextFieldAutoSize::center);
}

// Walks the tree with a stack instead of recursion. The container pushed last is searched first,
// so matches below a later sibling come before those below an earlier one; callers must not rely
// on display order.
std::vector<std::shared_ptr<DisplayObject>> DisplayObjectHelper::findChildren(
    DisplayObjectContainer& container, std::string_view sought, const Match& matches) {
    std::vector<std::shared_ptr<DisplayObject>> found;
    std::stack<DisplayObjectContainer*> pending;
    pending.push(&container);
    // Pushed children are kept alive here while the search runs.
    std::vector<std::shared_ptr<DisplayObject>> held;
    while (!pending.empty()) {
        DisplayObjectContainer* current = pending.top();
        pending.pop();
        logger().debug("Searching {0} child instances {1}.", {current->name(), sought});
        for (const auto& child : current->children()) {
            if (matches(*child)) {
                logger().debug("Found matching displayObject {0}", {child->name()});
                found.push_back(child);
            } else if (auto* inner = dynamic_cast<DisplayObjectContainer*>(child.get())) {
                held.push_back(child);
                pending.push(inner);
            }
        }
    }
    return found;
}

}  // namespace brx::corvid::games::components::ui
