#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/utils/TextFieldMembership.hpp"

namespace brx::corvid::games::utils {

// A set of text fields that switch number format together: while one of them overflows, the region is
// overflowing and formatters render all of them in its overflow format. A region may also be locked to
// one format. The region never formats text itself.
//
// Members are held weakly: they belong to whoever built them, and one that is gone is skipped.
class Region {
public:
    Region(std::string id, std::string overflowFormat, std::string lockedFormat);
    // Stops listening to the members still alive.
    ~Region();
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    // Listens to the field's overflow and underflow reports and lists it; a field added twice is listed
    // twice but heard once.
    void addField(const std::shared_ptr<interfaces::IResizableComponentText>& field);

    const std::string& id() const noexcept { return id_; }
    // The members still alive, in the order added.
    std::vector<std::shared_ptr<interfaces::IResizableComponentText>> fields() const;
    bool overflowing() const noexcept { return overflowing_; }
    const std::string& overflowFormat() const noexcept { return overflowFormat_; }
    const std::string& lockedFormat() const noexcept { return lockedFormat_; }
    // Members that reported an overflow and no underflow since.
    std::size_t overflowCount() const noexcept { return overflowingFields_.size(); }

private:
    void onOverflow(const std::shared_ptr<interfaces::IResizableComponentText>& member);
    void onUnderflow(const std::shared_ptr<interfaces::IResizableComponentText>& member);
    bool anyMemberWouldOverflow() const;
    void reformatMembers(const interfaces::IResizableComponentText* except) const;
    bool isMember(const interfaces::IResizableComponentText& field) const;

    std::string id_;
    std::string overflowFormat_;
    std::string lockedFormat_;
    bool overflowing_ = false;
    std::vector<std::weak_ptr<interfaces::IResizableComponentText>> fields_;
    // One per distinct member.
    std::vector<std::unique_ptr<TextFieldMembership>> memberships_;
    std::map<std::string, std::weak_ptr<interfaces::IResizableComponentText>, std::less<>> overflowingFields_;
};

}  // namespace brx::corvid::games::utils
