#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "games/base/BaseClass.hpp"
#include "games/components/ui/resizeable/TextFieldGroup.hpp"

namespace brx::corvid::games::components::ui::resizeable {

// The module's scale groups by id, each made on its first request. Lives as long as the module's code:
// a module's exit keeps it.
class TextFieldGroupIndex : public base::BaseClass {
public:
    static constexpr std::string_view CLASS_DESCRIPTION =
        "brx.corvid.games.components.ui.resizeable.TextFieldGroupIndex";

    // The group of that id, made and kept on the first request.
    static std::shared_ptr<TextFieldGroup> getGroup(std::string_view id);
    // Kept under its id unless a group of that id exists; null is ignored.
    static void addGroup(std::shared_ptr<TextFieldGroup> group);
    // Forgets every group, as unloading the module's code would; only for a fresh start in the same
    // process.
    static void reset() noexcept { instance().index_.clear(); }

private:
    TextFieldGroupIndex();
    static TextFieldGroupIndex& instance();

    std::map<std::string, std::shared_ptr<TextFieldGroup>, std::less<>> index_;
};

}  // namespace brx::corvid::games::components::ui::resizeable
