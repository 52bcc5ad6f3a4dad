/*
 * Writes texts into label fields nested anywhere in a display tree. Both setters first collect the
 * matching nodes with findChildren() and then change the texts, so the tree is only read during
 * the search. Matching by name expects a field called "label" inside each match and fits its font
 * through resizeLabel(); matching by class takes the first child and leaves the font size alone.
 */
#include "games/components/ui/DisplayObjectHelper.hpp"

#include <algorithm>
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
    // Only the size is filled in. It goes into both the current and the default format, so that
    // text assigned later keeps it too.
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
        // The text goes in before resizeLabel(), which measures the line it finds in the field.
        field->setText(std::string(text));
        resizeLabel(*field);
        logger().debug("Set {0}.{1}.label text ] {2}", {container.name(), match->name(), text});
    }
}

void DisplayObjectHelper::setLabelTextByClass(DisplayObjectContainer& container, std::string_view className,
                                              std::string_view text,
                                              const std::shared_ptr<platform::art::ArtPackage>& package) {
    // Captures by reference, which holds because the search finishes inside this call.
    const Match isInstance = [&](const DisplayObject& node) {
        if (package) {
            return package->isInstanceOf(node, className);
        }
        return framework::CorvidReference::corvid().server().applicationDomain().isInstanceOf(node,
                                                                                              className);
    };
    for (const auto& match : findChildren(container, className, isInstance)) {
        const auto* holder = dynamic_cast<const DisplayObjectContainer*>(match.get());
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

// Shrinks one point at a time while the first line is wider than the field, keeping the line's
// middle where it was, then one point more for a margin and centres the field on its text.
void DisplayObjectHelper::resizeLabel(TextField& field) {
    // The limit is taken once, before any change. With a width of 101 the first line must come
    // down to 100: if 12 is too wide and 9 is the first size that fits, the loop ends at 9 and the
    // margin step makes it 8. The loop stops before going below 6, and max() holds the margin step
    // to the same floor. The field's format must carry a size, since it is dereferenced directly.
    const double limit = field.width() - 1;
    bool shrank = false;
    while (field.firstLineWidth() > limit && *field.getTextFormat().size - 1 >= MIN_FONT_SIZE) {
        const double lineHeight = field.firstLineHeight();
        setSize(field, *field.getTextFormat().size - 1);
        // A line going from 20 to 18 high moves the field down by 1, half the lost height.
        field.setY(field.y() + (lineHeight - field.firstLineHeight()) / 2);
        shrank = true;
    }
    // A text that fitted from the start keeps its size and its auto-size mode.
    if (shrank) {
        setSize(field, std::max(MIN_FONT_SIZE, *field.getTextFormat().size - 1));
        field.setAutoSize(platform::display::TextFieldAutoSize::center);
    }
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObjectHelper::findChildren(
    DisplayObjectContainer& container, std::string_view sought, const Match& matches) {
    std::vector<std::shared_ptr<DisplayObject>> found;
    std::stack<DisplayObjectContainer*> pending;
    pending.push(&container);
    // Pushed children are kept alive here while the search runs.
    std::vector<std::shared_ptr<DisplayObject>> held;
    while (!pending.empty()) {
        // The container pushed last is searched first: with non-matching containers A then B below
        // the root, B's contents come before A's, so the results do not follow child order.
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
