#include "platform/ui/styles/ModuleSandbox.hpp"

#include <algorithm>
#include <utility>

namespace platform::ui::styles {

ModuleSandbox::ModuleSandbox(std::string type, std::string loaderDomain)
    : type_(std::move(type)), loaderDomain_(std::move(loaderDomain)) {}

void ModuleSandbox::allowDomain(std::string domain) {
    if (std::find(allowed_.begin(), allowed_.end(), domain) == allowed_.end()) {
        allowed_.push_back(std::move(domain));
    }
}

bool ModuleSandbox::allows(std::string_view domain) const {
    if (type_ == APPLICATION && domain == loaderDomain_) {
        return true;
    }
    return std::find(allowed_.begin(), allowed_.end(), domain) != allowed_.end();
}

}  // namespace platform::ui::styles
