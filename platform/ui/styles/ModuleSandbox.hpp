#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::ui::styles {

// The security sandbox a style module's code was loaded into, as the runtime tells the module,
// and the domains it lets call into it. Code in the application's own sandbox is called by the
// application freely; a module loaded outside it is closed to every domain until it allows one.
class ModuleSandbox {
public:
    static constexpr std::string_view APPLICATION = "application";

    // `loaderDomain` is the domain of the code that loaded the module.
    ModuleSandbox(std::string type, std::string loaderDomain);

    const std::string& type() const noexcept { return type_; }
    const std::string& loaderDomain() const noexcept { return loaderDomain_; }

    void allowDomain(std::string domain);
    const std::vector<std::string>& allowedDomains() const noexcept { return allowed_; }

    // Whether code of `domain` may call into the module.
    bool allows(std::string_view domain) const;

private:
    std::string type_;
    std::string loaderDomain_;
    std::vector<std::string> allowed_;
};

}  // namespace platform::ui::styles
