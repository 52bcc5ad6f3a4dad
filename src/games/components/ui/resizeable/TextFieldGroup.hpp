#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "games/interfaces/IResizableComponentText.hpp"
#include "games/utils/TextFieldMembership.hpp"

namespace brx::corvid::games::components::ui::resizeable {

// Resizable text fields that share one scale: when one member shrinks to fit, the others follow; when
// the member that set the scale fits better again, the group moves to the smallest scale any member
// needs, never below the largest minimum scale of its members.
//
// Members are held weakly: they belong to whoever built them, and one that is gone is skipped. The
// group's own resizes are silent, so a group never hears itself.
class TextFieldGroup {
public:
    explicit TextFieldGroup(std::string id);
    ~TextFieldGroup();
    TextFieldGroup(const TextFieldGroup&) = delete;
    TextFieldGroup& operator=(const TextFieldGroup&) = delete;

    // A field joining takes the reference scale at once, or sets it when the group has none.
    void addTextField(const std::shared_ptr<interfaces::IResizableComponentText>& field);
    // A field that is no member changes nothing.
    void removeTextField(const interfaces::IResizableComponentText& field);

    const std::string& id() const noexcept { return id_; }
    // The members still alive, in the order they joined.
    std::vector<std::shared_ptr<interfaces::IResizableComponentText>> fields() const;
    // The largest minimum scale of every member that ever joined; -1 before the first.
    double minScale() const noexcept { return minScale_; }
    // The member whose scale the group last adopted, or null.
    std::shared_ptr<interfaces::IResizableComponentText> lastScaled() const { return lastScaled_.lock(); }
    double lastScaledValue() const noexcept { return lastScaledValue_; }

private:
    void fieldResized(const std::shared_ptr<interfaces::IResizableComponentText>& member);
    void onFieldDisposed(const interfaces::IResizableComponentText& member);
    void scaleAllFieldsToIdeal();
    void resizeOthers(const interfaces::IResizableComponentText* except, double scale);
    std::vector<std::unique_ptr<utils::TextFieldMembership>>::iterator find(
        const interfaces::IResizableComponentText& field);

    std::string id_;
    double minScale_ = -1;
    std::weak_ptr<interfaces::IResizableComponentText> lastScaled_;
    double lastScaledValue_ = std::numeric_limits<double>::quiet_NaN();
    // One per member, in the order they joined.
    std::vector<std::unique_ptr<utils::TextFieldMembership>> members_;
};

}  // namespace brx::corvid::games::components::ui::resizeable
