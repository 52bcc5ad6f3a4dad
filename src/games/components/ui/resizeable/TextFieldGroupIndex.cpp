/*
 * Keeps one process-wide map of scale groups behind static calls, so callers asking for the same
 * id share one group. The map owns its groups strongly, so a group outlives its fields until
 * reset() clears it.
 */
#include "games/components/ui/resizeable/TextFieldGroupIndex.hpp"

#include <utility>

namespace brx::corvid::games::components::ui::resizeable {

TextFieldGroupIndex::TextFieldGroupIndex() {
    setClassDescription(CLASS_DESCRIPTION);
}

TextFieldGroupIndex& TextFieldGroupIndex::instance() {
    static TextFieldGroupIndex index;
    return index;
}

std::shared_ptr<TextFieldGroup> TextFieldGroupIndex::getGroup(std::string_view id) {
    auto& groups = instance().index_;
    if (const auto found = groups.find(id); found != groups.end()) {
        return found->second;
    }
    auto group = std::make_shared<TextFieldGroup>(std::string(id));
    groups.emplace(std::string(id), group);
    return group;
}

void TextFieldGroupIndex::addGroup(std::shared_ptr<TextFieldGroup> group) {
    if (group) {
        // The id is copied out first, because the pointer it is read from is moved in the next
        // call.
        auto id = group->id();
        instance().index_.try_emplace(std::move(id), std::move(group));
    }
}

}  // namespace brx::corvid::games::components::ui::resizeable
