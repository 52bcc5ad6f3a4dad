#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/events/Event.hpp"
#include "platform/system/CodeDomain.hpp"
#include "platform/xml/Document.hpp"

namespace brx::corvid {
class theorbitlounge;
}

namespace brx::corvid::application::core {

// What the launcher hands the bootstrap module, by reference, at every load; the same record for
// the life of the application. The module may change sdFilesOld, bootStrapConfig, casinoFolder and
// fields of its own, which the launcher reads again at a restart.
//
// The error handler and the code domain are the launcher's and only it sets them: a handler of the
// package's own would outlive the package's code at a restart. For the same reason the module's own
// fields hold plain values only (Boolean, number, text).
class StartupRecord {
public:
    using ErrorHandler = std::function<void(platform::events::Event&)>;
    using Value = std::variant<bool, double, std::string>;

    bool sdFilesOld = false;
    std::shared_ptr<const platform::xml::Document> bootStrapConfig;
    std::string casinoFolder;

    const ErrorHandler& errorHandler() const noexcept { return errorHandler_; }
    const std::shared_ptr<platform::system::CodeDomain>& appDomain() const noexcept { return appDomain_; }

    std::optional<Value> get(std::string_view name) const;
    void set(std::string_view name, Value value);

private:
    friend class brx::corvid::theorbitlounge;

    ErrorHandler errorHandler_;
    std::shared_ptr<platform::system::CodeDomain> appDomain_;
    std::map<std::string, Value, std::less<>> fields_;
};

}  // namespace brx::corvid::application::core
