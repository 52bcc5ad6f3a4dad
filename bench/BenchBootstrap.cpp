// The smallest bootstrap package: an IBootstrap that only notes its start, for the launcher's
// start benchmark.
#include <cstdint>
#include <memory>
#include <string_view>

#include "application/core/IBootstrap.hpp"
#include "application/core/StartupRecord.hpp"

namespace {

using brx::corvid::application::core::IBootstrap;
using brx::corvid::application::core::StartupRecord;

class BenchBootstrap : public IBootstrap {
public:
    void startup(StartupRecord& record) override { record.set("started", true); }
    void dispose() override {}
};

}  // namespace

extern "C" bool pp_code_package_entry(const char* interfaceName, std::uint32_t version, std::shared_ptr<void>* object) {
    if (std::string_view(interfaceName) != IBootstrap::INTERFACE_NAME || version != IBootstrap::VERSION) {
        return false;
    }
    *object = std::static_pointer_cast<IBootstrap>(std::make_shared<BenchBootstrap>());
    return true;
}
