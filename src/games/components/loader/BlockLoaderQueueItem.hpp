#pragma once

#include <string>
#include <utility>

namespace brx::corvid::games::components::loader {

// One file of one view at one level of the loader's queue. A (view, level) pair is a block.
class BlockLoaderQueueItem {
public:
    BlockLoaderQueueItem(std::string id, std::string name, std::string type)
        : id_(std::move(id)), name_(std::move(name)), type_(std::move(type)) {}

    // The view's name.
    const std::string& id() const noexcept { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    // The resource id.
    const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The level: "mustHave", "niceToHave" or "other".
    const std::string& type() const noexcept { return type_; }

private:
    std::string id_;
    std::string name_;
    std::string type_;
};

}  // namespace brx::corvid::games::components::loader
